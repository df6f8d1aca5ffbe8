file(REMOVE_RECURSE
  "../../bin/scaled_plain_sweep.exe"
  "../../bin/scaled_plain_sweep.pdb"
  "CMakeFiles/scaled_plain_sweep.dir/scaled_plain_sweep.cpp.obj"
  "CMakeFiles/scaled_plain_sweep.dir/scaled_plain_sweep.cpp.obj.d"
  "libscaled_plain_sweep.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/scaled_plain_sweep.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
