file(REMOVE_RECURSE
  "../bin/libqvhost.dll"
  "../bin/libqvhost.pdb"
  "CMakeFiles/qvhost.dir/arrays.cpp.obj"
  "CMakeFiles/qvhost.dir/arrays.cpp.obj.d"
  "CMakeFiles/qvhost.dir/loader.cpp.obj"
  "CMakeFiles/qvhost.dir/loader.cpp.obj.d"
  "libqvhost.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qvhost.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
