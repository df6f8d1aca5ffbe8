file(REMOVE_RECURSE
  "../../bin/qv_digest.exe"
  "../../bin/qv_digest.pdb"
  "CMakeFiles/qv_digest.dir/qv_digest.cpp.obj"
  "CMakeFiles/qv_digest.dir/qv_digest.cpp.obj.d"
  "libqv_digest.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qv_digest.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
