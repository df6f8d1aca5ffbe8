file(REMOVE_RECURSE
  "CMakeFiles/quorvane_mie.dir/mie.cpp.obj"
  "CMakeFiles/quorvane_mie.dir/mie.cpp.obj.d"
  "libquorvane_mie.a"
  "libquorvane_mie.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quorvane_mie.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
