file(REMOVE_RECURSE
  "../bin/test_threads.exe"
  "../bin/test_threads.pdb"
  "CMakeFiles/test_threads.dir/threads/threads_test.cpp.obj"
  "CMakeFiles/test_threads.dir/threads/threads_test.cpp.obj.d"
  "libtest_threads.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_threads.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
