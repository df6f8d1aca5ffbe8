file(REMOVE_RECURSE
  "../bin/libquorvane_cpp.dll"
  "../bin/libquorvane_cpp.pdb"
  "CMakeFiles/quorvane_api.dir/api/combine_forms.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/combine_forms.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/cylinder_derivatives.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/cylinder_derivatives.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/cylinder_members.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/cylinder_members.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/derived_support.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/derived_support.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/exponential_factor.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/exponential_factor.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/quorvane.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/quorvane.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/riccati_functions.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/riccati_functions.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/spherical_functions.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/spherical_functions.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/spherical_members.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/spherical_members.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/spherical_prefactor.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/spherical_prefactor.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/tiny_argument_series.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/tiny_argument_series.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/version.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/version.cpp.obj.d"
  "CMakeFiles/quorvane_api.dir/api/zero_argument_limit.cpp.obj"
  "CMakeFiles/quorvane_api.dir/api/zero_argument_limit.cpp.obj.d"
  "libquorvane_cpp.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quorvane_api.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
