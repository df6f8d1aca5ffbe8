file(REMOVE_RECURSE
  "../bin/test_ifunc.exe"
  "../bin/test_ifunc.pdb"
  "CMakeFiles/test_ifunc.dir/ifunc/i_asymptotic_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_asymptotic_test.cpp.obj.d"
  "CMakeFiles/test_ifunc.dir/ifunc/i_evaluate_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_evaluate_test.cpp.obj.d"
  "CMakeFiles/test_ifunc.dir/ifunc/i_methods_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_methods_test.cpp.obj.d"
  "CMakeFiles/test_ifunc.dir/ifunc/i_miller_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_miller_test.cpp.obj.d"
  "CMakeFiles/test_ifunc.dir/ifunc/i_power_series_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_power_series_test.cpp.obj.d"
  "CMakeFiles/test_ifunc.dir/ifunc/i_uniform_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_uniform_test.cpp.obj.d"
  "CMakeFiles/test_ifunc.dir/ifunc/i_wronskian_test.cpp.obj"
  "CMakeFiles/test_ifunc.dir/ifunc/i_wronskian_test.cpp.obj.d"
  "libtest_ifunc.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_ifunc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
