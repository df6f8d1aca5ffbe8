
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/cli/main.cpp" "tests/CMakeFiles/quorvane_pc53.dir/__/cli/main.cpp.obj" "gcc" "tests/CMakeFiles/quorvane_pc53.dir/__/cli/main.cpp.obj.d"
  "/work/wt/skeleton/tests/win32/x87_precision_53.cpp" "tests/CMakeFiles/quorvane_pc53.dir/win32/x87_precision_53.cpp.obj" "gcc" "tests/CMakeFiles/quorvane_pc53.dir/win32/x87_precision_53.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/cli/CMakeFiles/quorvane_cli_parts.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/host/CMakeFiles/qvhost.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_api.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
