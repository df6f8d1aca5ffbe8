file(REMOVE_RECURSE
  "../bin/test_numeric.exe"
  "../bin/test_numeric.pdb"
  "CMakeFiles/test_numeric.dir/numeric/log_gamma_test.cpp.obj"
  "CMakeFiles/test_numeric.dir/numeric/log_gamma_test.cpp.obj.d"
  "CMakeFiles/test_numeric.dir/numeric/machine_constants_test.cpp.obj"
  "CMakeFiles/test_numeric.dir/numeric/machine_constants_test.cpp.obj.d"
  "CMakeFiles/test_numeric.dir/numeric/modulus_and_underflow_test.cpp.obj"
  "CMakeFiles/test_numeric.dir/numeric/modulus_and_underflow_test.cpp.obj.d"
  "libtest_numeric.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_numeric.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
