file(REMOVE_RECURSE
  "../../bin/mie.exe"
  "../../bin/mie.pdb"
  "CMakeFiles/mie.dir/main.cpp.obj"
  "CMakeFiles/mie.dir/main.cpp.obj.d"
  "libmie.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/mie.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
