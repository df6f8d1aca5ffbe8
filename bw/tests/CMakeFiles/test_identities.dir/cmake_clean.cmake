file(REMOVE_RECURSE
  "../bin/test_identities.exe"
  "../bin/test_identities.pdb"
  "CMakeFiles/test_identities.dir/identities/identities_test.cpp.obj"
  "CMakeFiles/test_identities.dir/identities/identities_test.cpp.obj.d"
  "libtest_identities.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_identities.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
