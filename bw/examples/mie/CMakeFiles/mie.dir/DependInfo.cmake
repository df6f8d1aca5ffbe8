
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/examples/mie/main.cpp" "examples/mie/CMakeFiles/mie.dir/main.cpp.obj" "gcc" "examples/mie/CMakeFiles/mie.dir/main.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/examples/mie/CMakeFiles/quorvane_mie.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_api.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
