file(REMOVE_RECURSE
  "libquorvane_mie.a"
)
