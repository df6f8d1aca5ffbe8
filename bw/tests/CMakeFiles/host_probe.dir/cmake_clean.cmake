file(REMOVE_RECURSE
  "CMakeFiles/host_probe.dir/host/probe/probe_module.cpp.obj"
  "CMakeFiles/host_probe.dir/host/probe/probe_module.cpp.obj.d"
  "libhost_probe.dll.a"
  "probe/host_probe.dll"
  "probe/host_probe.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/host_probe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
