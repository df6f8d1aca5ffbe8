file(REMOVE_RECURSE
  "../../bin/sequence_sweep.exe"
  "../../bin/sequence_sweep.pdb"
  "CMakeFiles/sequence_sweep.dir/sequence_sweep.cpp.obj"
  "CMakeFiles/sequence_sweep.dir/sequence_sweep.cpp.obj.d"
  "libsequence_sweep.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sequence_sweep.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
