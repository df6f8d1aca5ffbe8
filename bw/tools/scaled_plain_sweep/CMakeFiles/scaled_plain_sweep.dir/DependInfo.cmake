
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/tools/scaled_plain_sweep/scaled_plain_sweep.cpp" "tools/scaled_plain_sweep/CMakeFiles/scaled_plain_sweep.dir/scaled_plain_sweep.cpp.obj" "gcc" "tools/scaled_plain_sweep/CMakeFiles/scaled_plain_sweep.dir/scaled_plain_sweep.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_api.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
