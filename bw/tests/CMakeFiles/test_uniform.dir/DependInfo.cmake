
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/tests/uniform/airy_type_expansion_test.cpp" "tests/CMakeFiles/test_uniform.dir/uniform/airy_type_expansion_test.cpp.obj" "gcc" "tests/CMakeFiles/test_uniform.dir/uniform/airy_type_expansion_test.cpp.obj.d"
  "/work/wt/skeleton/tests/uniform/debye_expansion_test.cpp" "tests/CMakeFiles/test_uniform.dir/uniform/debye_expansion_test.cpp.obj" "gcc" "tests/CMakeFiles/test_uniform.dir/uniform/debye_expansion_test.cpp.obj.d"
  "/work/wt/skeleton/tests/uniform/overflow_pretest_test.cpp" "tests/CMakeFiles/test_uniform.dir/uniform/overflow_pretest_test.cpp.obj" "gcc" "tests/CMakeFiles/test_uniform.dir/uniform/overflow_pretest_test.cpp.obj.d"
  "/work/wt/skeleton/tests/uniform/uniform_exponent_test.cpp" "tests/CMakeFiles/test_uniform.dir/uniform/uniform_exponent_test.cpp.obj" "gcc" "tests/CMakeFiles/test_uniform.dir/uniform/uniform_exponent_test.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_core.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest_main.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
