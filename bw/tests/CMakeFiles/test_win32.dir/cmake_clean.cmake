file(REMOVE_RECURSE
  "../bin/test_win32.exe"
  "../bin/test_win32.pdb"
  "CMakeFiles/test_win32.dir/win32/floating_point_environment_test.cpp.obj"
  "CMakeFiles/test_win32.dir/win32/floating_point_environment_test.cpp.obj.d"
  "CMakeFiles/test_win32.dir/win32/module_resources_test.cpp.obj"
  "CMakeFiles/test_win32.dir/win32/module_resources_test.cpp.obj.d"
  "libtest_win32.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_win32.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
