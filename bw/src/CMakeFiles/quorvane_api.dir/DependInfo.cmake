
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/src/api/combine_forms.cpp" "src/CMakeFiles/quorvane_api.dir/api/combine_forms.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/combine_forms.cpp.obj.d"
  "/work/wt/skeleton/src/api/cylinder_derivatives.cpp" "src/CMakeFiles/quorvane_api.dir/api/cylinder_derivatives.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/cylinder_derivatives.cpp.obj.d"
  "/work/wt/skeleton/src/api/cylinder_members.cpp" "src/CMakeFiles/quorvane_api.dir/api/cylinder_members.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/cylinder_members.cpp.obj.d"
  "/work/wt/skeleton/src/api/derived_support.cpp" "src/CMakeFiles/quorvane_api.dir/api/derived_support.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/derived_support.cpp.obj.d"
  "/work/wt/skeleton/src/api/exponential_factor.cpp" "src/CMakeFiles/quorvane_api.dir/api/exponential_factor.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/exponential_factor.cpp.obj.d"
  "/work/wt/skeleton/src/api/quorvane.cpp" "src/CMakeFiles/quorvane_api.dir/api/quorvane.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/quorvane.cpp.obj.d"
  "/work/wt/skeleton/src/api/riccati_functions.cpp" "src/CMakeFiles/quorvane_api.dir/api/riccati_functions.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/riccati_functions.cpp.obj.d"
  "/work/wt/skeleton/src/api/spherical_functions.cpp" "src/CMakeFiles/quorvane_api.dir/api/spherical_functions.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/spherical_functions.cpp.obj.d"
  "/work/wt/skeleton/src/api/spherical_members.cpp" "src/CMakeFiles/quorvane_api.dir/api/spherical_members.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/spherical_members.cpp.obj.d"
  "/work/wt/skeleton/src/api/spherical_prefactor.cpp" "src/CMakeFiles/quorvane_api.dir/api/spherical_prefactor.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/spherical_prefactor.cpp.obj.d"
  "/work/wt/skeleton/src/api/tiny_argument_series.cpp" "src/CMakeFiles/quorvane_api.dir/api/tiny_argument_series.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/tiny_argument_series.cpp.obj.d"
  "/work/wt/skeleton/src/api/version.cpp" "src/CMakeFiles/quorvane_api.dir/api/version.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/version.cpp.obj.d"
  "/work/wt/skeleton/src/api/zero_argument_limit.cpp" "src/CMakeFiles/quorvane_api.dir/api/zero_argument_limit.cpp.obj" "gcc" "src/CMakeFiles/quorvane_api.dir/api/zero_argument_limit.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
