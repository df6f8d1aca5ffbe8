file(REMOVE_RECURSE
  "../bin/test_kfunc.exe"
  "../bin/test_kfunc.pdb"
  "CMakeFiles/test_kfunc.dir/kfunc/complex_sinh_cosh_test.cpp.obj"
  "CMakeFiles/test_kfunc.dir/kfunc/complex_sinh_cosh_test.cpp.obj.d"
  "CMakeFiles/test_kfunc.dir/kfunc/continuation_combine_test.cpp.obj"
  "CMakeFiles/test_kfunc.dir/kfunc/continuation_combine_test.cpp.obj.d"
  "CMakeFiles/test_kfunc.dir/kfunc/k_evaluate_test.cpp.obj"
  "CMakeFiles/test_kfunc.dir/kfunc/k_evaluate_test.cpp.obj.d"
  "CMakeFiles/test_kfunc.dir/kfunc/k_scaled_start_test.cpp.obj"
  "CMakeFiles/test_kfunc.dir/kfunc/k_scaled_start_test.cpp.obj.d"
  "CMakeFiles/test_kfunc.dir/kfunc/k_tiny_order_test.cpp.obj"
  "CMakeFiles/test_kfunc.dir/kfunc/k_tiny_order_test.cpp.obj.d"
  "libtest_kfunc.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_kfunc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
