file(REMOVE_RECURSE
  "../bin/test_accuracy.exe"
  "../bin/test_accuracy.pdb"
  "CMakeFiles/test_accuracy.dir/accuracy/accuracy_test.cpp.obj"
  "CMakeFiles/test_accuracy.dir/accuracy/accuracy_test.cpp.obj.d"
  "libtest_accuracy.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_accuracy.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
