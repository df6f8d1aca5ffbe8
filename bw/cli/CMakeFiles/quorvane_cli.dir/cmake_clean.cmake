file(REMOVE_RECURSE
  "../bin/quorvane.exe"
  "../bin/quorvane.pdb"
  "CMakeFiles/quorvane_cli.dir/main.cpp.obj"
  "CMakeFiles/quorvane_cli.dir/main.cpp.obj.d"
  "libquorvane.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quorvane_cli.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
