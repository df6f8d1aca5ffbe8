file(REMOVE_RECURSE
  "../bin/test_gateway.exe"
  "../bin/test_gateway.pdb"
  "CMakeFiles/test_gateway.dir/gateway/airy_module_test.cpp.obj"
  "CMakeFiles/test_gateway.dir/gateway/airy_module_test.cpp.obj.d"
  "CMakeFiles/test_gateway.dir/gateway/gateway_test.cpp.obj"
  "CMakeFiles/test_gateway.dir/gateway/gateway_test.cpp.obj.d"
  "CMakeFiles/test_gateway.dir/gateway/real_axis_test.cpp.obj"
  "CMakeFiles/test_gateway.dir/gateway/real_axis_test.cpp.obj.d"
  "CMakeFiles/test_gateway.dir/gateway/sequence_members_test.cpp.obj"
  "CMakeFiles/test_gateway.dir/gateway/sequence_members_test.cpp.obj.d"
  "libtest_gateway.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_gateway.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
