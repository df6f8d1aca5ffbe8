file(REMOVE_RECURSE
  "../bin/test_uniform.exe"
  "../bin/test_uniform.pdb"
  "CMakeFiles/test_uniform.dir/uniform/airy_type_expansion_test.cpp.obj"
  "CMakeFiles/test_uniform.dir/uniform/airy_type_expansion_test.cpp.obj.d"
  "CMakeFiles/test_uniform.dir/uniform/debye_expansion_test.cpp.obj"
  "CMakeFiles/test_uniform.dir/uniform/debye_expansion_test.cpp.obj.d"
  "CMakeFiles/test_uniform.dir/uniform/overflow_pretest_test.cpp.obj"
  "CMakeFiles/test_uniform.dir/uniform/overflow_pretest_test.cpp.obj.d"
  "CMakeFiles/test_uniform.dir/uniform/uniform_exponent_test.cpp.obj"
  "CMakeFiles/test_uniform.dir/uniform/uniform_exponent_test.cpp.obj.d"
  "libtest_uniform.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_uniform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
