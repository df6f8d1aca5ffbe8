file(REMOVE_RECURSE
  "../bin/test_real_general.exe"
  "../bin/test_real_general.pdb"
  "CMakeFiles/test_real_general.dir/real_general/real_general_test.cpp.obj"
  "CMakeFiles/test_real_general.dir/real_general/real_general_test.cpp.obj.d"
  "libtest_real_general.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_real_general.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
