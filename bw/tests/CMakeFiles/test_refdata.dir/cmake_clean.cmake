file(REMOVE_RECURSE
  "../bin/test_refdata.exe"
  "../bin/test_refdata.pdb"
  "CMakeFiles/test_refdata.dir/refdata/reference_test.cpp.obj"
  "CMakeFiles/test_refdata.dir/refdata/reference_test.cpp.obj.d"
  "CMakeFiles/test_refdata.dir/refdata/relations_test.cpp.obj"
  "CMakeFiles/test_refdata.dir/refdata/relations_test.cpp.obj.d"
  "libtest_refdata.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_refdata.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
