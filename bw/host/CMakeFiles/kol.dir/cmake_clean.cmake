file(REMOVE_RECURSE
  "../bin/libkol.dll"
  "../bin/libkol.pdb"
  "libkol.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/kol.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
