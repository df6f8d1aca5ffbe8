file(REMOVE_RECURSE
  "CMakeFiles/quorvane_cli_parts.dir/batch.cpp.obj"
  "CMakeFiles/quorvane_cli_parts.dir/batch.cpp.obj.d"
  "CMakeFiles/quorvane_cli_parts.dir/derived.cpp.obj"
  "CMakeFiles/quorvane_cli_parts.dir/derived.cpp.obj.d"
  "CMakeFiles/quorvane_cli_parts.dir/format.cpp.obj"
  "CMakeFiles/quorvane_cli_parts.dir/format.cpp.obj.d"
  "CMakeFiles/quorvane_cli_parts.dir/literal.cpp.obj"
  "CMakeFiles/quorvane_cli_parts.dir/literal.cpp.obj.d"
  "CMakeFiles/quorvane_cli_parts.dir/output.cpp.obj"
  "CMakeFiles/quorvane_cli_parts.dir/output.cpp.obj.d"
  "CMakeFiles/quorvane_cli_parts.dir/table_orders.cpp.obj"
  "CMakeFiles/quorvane_cli_parts.dir/table_orders.cpp.obj.d"
  "libquorvane_cli_parts.a"
  "libquorvane_cli_parts.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quorvane_cli_parts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
