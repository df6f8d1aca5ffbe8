
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/tests/api/api_test.cpp" "tests/CMakeFiles/test_api.dir/api/api_test.cpp.obj" "gcc" "tests/CMakeFiles/test_api.dir/api/api_test.cpp.obj.d"
  "/work/wt/skeleton/tests/api/derived_accuracy_test.cpp" "tests/CMakeFiles/test_api.dir/api/derived_accuracy_test.cpp.obj" "gcc" "tests/CMakeFiles/test_api.dir/api/derived_accuracy_test.cpp.obj.d"
  "/work/wt/skeleton/tests/api/derived_test.cpp" "tests/CMakeFiles/test_api.dir/api/derived_test.cpp.obj" "gcc" "tests/CMakeFiles/test_api.dir/api/derived_test.cpp.obj.d"
  "/work/wt/skeleton/tests/api/real_order01_jy_entry_test.cpp" "tests/CMakeFiles/test_api.dir/api/real_order01_jy_entry_test.cpp.obj" "gcc" "tests/CMakeFiles/test_api.dir/api/real_order01_jy_entry_test.cpp.obj.d"
  "/work/wt/skeleton/tests/api/sequence_members_test.cpp" "tests/CMakeFiles/test_api.dir/api/sequence_members_test.cpp.obj" "gcc" "tests/CMakeFiles/test_api.dir/api/sequence_members_test.cpp.obj.d"
  "/work/wt/skeleton/tests/api/version_test.cpp" "tests/CMakeFiles/test_api.dir/api/version_test.cpp.obj" "gcc" "tests/CMakeFiles/test_api.dir/api/version_test.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_core.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest_main.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_api.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/host/CMakeFiles/qvhost.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
