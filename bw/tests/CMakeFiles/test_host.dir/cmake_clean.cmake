file(REMOVE_RECURSE
  "../bin/test_host.exe"
  "../bin/test_host.pdb"
  "CMakeFiles/test_host.dir/host/host_test.cpp.obj"
  "CMakeFiles/test_host.dir/host/host_test.cpp.obj.d"
  "libtest_host.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
