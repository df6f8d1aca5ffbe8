file(REMOVE_RECURSE
  "../bin/libvq.dll"
  "../bin/libvq.pdb"
  "libvq.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vq.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
