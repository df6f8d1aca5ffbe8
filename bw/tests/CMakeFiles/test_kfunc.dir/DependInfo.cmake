
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/tests/kfunc/complex_sinh_cosh_test.cpp" "tests/CMakeFiles/test_kfunc.dir/kfunc/complex_sinh_cosh_test.cpp.obj" "gcc" "tests/CMakeFiles/test_kfunc.dir/kfunc/complex_sinh_cosh_test.cpp.obj.d"
  "/work/wt/skeleton/tests/kfunc/continuation_combine_test.cpp" "tests/CMakeFiles/test_kfunc.dir/kfunc/continuation_combine_test.cpp.obj" "gcc" "tests/CMakeFiles/test_kfunc.dir/kfunc/continuation_combine_test.cpp.obj.d"
  "/work/wt/skeleton/tests/kfunc/k_evaluate_test.cpp" "tests/CMakeFiles/test_kfunc.dir/kfunc/k_evaluate_test.cpp.obj" "gcc" "tests/CMakeFiles/test_kfunc.dir/kfunc/k_evaluate_test.cpp.obj.d"
  "/work/wt/skeleton/tests/kfunc/k_scaled_start_test.cpp" "tests/CMakeFiles/test_kfunc.dir/kfunc/k_scaled_start_test.cpp.obj" "gcc" "tests/CMakeFiles/test_kfunc.dir/kfunc/k_scaled_start_test.cpp.obj.d"
  "/work/wt/skeleton/tests/kfunc/k_tiny_order_test.cpp" "tests/CMakeFiles/test_kfunc.dir/kfunc/k_tiny_order_test.cpp.obj" "gcc" "tests/CMakeFiles/test_kfunc.dir/kfunc/k_tiny_order_test.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_core.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest_main.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
