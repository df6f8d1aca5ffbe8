file(REMOVE_RECURSE
  "../../module/quorvane.dll"
  "../../module/quorvane.pdb"
  "CMakeFiles/quorvane.dir/kolfunction.cpp.obj"
  "CMakeFiles/quorvane.dir/kolfunction.cpp.obj.d"
  "libquorvane.dll.a"
  "quorvane_rc.o"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quorvane.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
