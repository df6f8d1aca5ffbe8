file(REMOVE_RECURSE
  "../bin/quorvane_pc53.exe"
  "../bin/quorvane_pc53.pdb"
  "CMakeFiles/quorvane_pc53.dir/__/cli/main.cpp.obj"
  "CMakeFiles/quorvane_pc53.dir/__/cli/main.cpp.obj.d"
  "CMakeFiles/quorvane_pc53.dir/win32/x87_precision_53.cpp.obj"
  "CMakeFiles/quorvane_pc53.dir/win32/x87_precision_53.cpp.obj.d"
  "libquorvane_pc53.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quorvane_pc53.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
