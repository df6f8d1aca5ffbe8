file(REMOVE_RECURSE
  "../bin/test_api.exe"
  "../bin/test_api.pdb"
  "CMakeFiles/test_api.dir/api/api_test.cpp.obj"
  "CMakeFiles/test_api.dir/api/api_test.cpp.obj.d"
  "CMakeFiles/test_api.dir/api/derived_accuracy_test.cpp.obj"
  "CMakeFiles/test_api.dir/api/derived_accuracy_test.cpp.obj.d"
  "CMakeFiles/test_api.dir/api/derived_test.cpp.obj"
  "CMakeFiles/test_api.dir/api/derived_test.cpp.obj.d"
  "CMakeFiles/test_api.dir/api/real_order01_jy_entry_test.cpp.obj"
  "CMakeFiles/test_api.dir/api/real_order01_jy_entry_test.cpp.obj.d"
  "CMakeFiles/test_api.dir/api/sequence_members_test.cpp.obj"
  "CMakeFiles/test_api.dir/api/sequence_members_test.cpp.obj.d"
  "CMakeFiles/test_api.dir/api/version_test.cpp.obj"
  "CMakeFiles/test_api.dir/api/version_test.cpp.obj.d"
  "libtest_api.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_api.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
