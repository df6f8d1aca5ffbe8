file(REMOVE_RECURSE
  "libquorvane_cli_parts.a"
)
