
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/tests/host/probe/probe_module.cpp" "tests/CMakeFiles/host_probe.dir/host/probe/probe_module.cpp.obj" "gcc" "tests/CMakeFiles/host_probe.dir/host/probe/probe_module.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/host/CMakeFiles/vq.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/host/CMakeFiles/kol.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
