#----------------------------------------------------------------
# Generated CMake target import file for configuration "RelWithDebInfo".
#----------------------------------------------------------------

# Commands may need to know the format version.
set(CMAKE_IMPORT_FILE_VERSION 1)

# Import target "quorvane::quorvane" for configuration "RelWithDebInfo"
set_property(TARGET quorvane::quorvane APPEND PROPERTY IMPORTED_CONFIGURATIONS RELWITHDEBINFO)
set_target_properties(quorvane::quorvane PROPERTIES
  IMPORTED_IMPLIB_RELWITHDEBINFO "${_IMPORT_PREFIX}/lib/libquorvane_cpp.dll.a"
  IMPORTED_LOCATION_RELWITHDEBINFO "${_IMPORT_PREFIX}/bin/libquorvane_cpp.dll"
  )

list(APPEND _cmake_import_check_targets quorvane::quorvane )
list(APPEND _cmake_import_check_files_for_quorvane::quorvane "${_IMPORT_PREFIX}/lib/libquorvane_cpp.dll.a" "${_IMPORT_PREFIX}/bin/libquorvane_cpp.dll" )

# Commands beyond this point should not need to know the version.
set(CMAKE_IMPORT_FILE_VERSION)
