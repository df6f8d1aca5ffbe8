file(REMOVE_RECURSE
  "../bin/test_module.exe"
  "../bin/test_module.pdb"
  "CMakeFiles/test_module.dir/module/khy_module_test.cpp.obj"
  "CMakeFiles/test_module.dir/module/khy_module_test.cpp.obj.d"
  "libtest_module.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_module.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
