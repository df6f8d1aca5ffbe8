# What `cmake --install` puts where (paths relative to the install prefix; GNUInstallDirs names,
# so lib/ may be lib64/ or lib/<multiarch>/):
#   bin/quorvane                     the command; finds its module as ../lib/quorvane
#   lib/libqvhost.so                 the host layer (the command and the module load it)
#   lib/quorvane/quorvane.so         the plug-in module
#   lib/libquorvane_cpp.so*          the C++ library (src/CMakeLists.txt)
#   include/quorvane/*.hpp           its headers, version.hpp among them (src/CMakeLists.txt)
#   lib/cmake/quorvane/              the CMake package (src/CMakeLists.txt)
#   lib/pkgconfig/quorvane.pc        the pkg-config file
#   share/doc/quorvane/              LICENSE, README.md, CHANGELOG.md
#   the Python package               python/CMakeLists.txt (QUORVANE_INSTALL_PYTHONDIR)
# Windows: the DLLs of the host layer go to bin/ beside the command.
include(GNUInstallDirs)

# The pkg-config file, relocatable: its prefix is found from its own directory.
file(RELATIVE_PATH quorvane_pc_to_prefix
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" quorvane_pc_to_prefix "${quorvane_pc_to_prefix}")
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(quorvane_pc_libdir ${CMAKE_INSTALL_LIBDIR})
else()
  set(quorvane_pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR})
  set(quorvane_pc_includedir ${CMAKE_INSTALL_INCLUDEDIR})
else()
  set(quorvane_pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.pc.in ${PROJECT_BINARY_DIR}/quorvane.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT QUORVANE_HOST)
  return()
endif()

set(QUORVANE_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/quorvane)
install(TARGETS qvhost
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  install(TARGETS vq kol RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The module finds the host layer one directory up (lib/ here, and the Python package's own
# directory when it is installed there as module/quorvane.so).
set_target_properties(quorvane PROPERTIES INSTALL_RPATH "$ORIGIN/..")
install(TARGETS quorvane LIBRARY DESTINATION ${QUORVANE_INSTALL_MODULEDIR})
# The command finds the host layer in lib/ and the module in lib/quorvane, both relative to
# its own directory, so the installed tree can be moved.
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR})
  message(STATUS "quorvane: absolute install directories: the command finds its module through "
                 "QUORVANE_MODULE_DIR or --module-dir only")
else()
  file(RELATIVE_PATH quorvane_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
  file(RELATIVE_PATH quorvane_bin_to_module /${CMAKE_INSTALL_BINDIR} /${QUORVANE_INSTALL_MODULEDIR})
  set_target_properties(quorvane_cli PROPERTIES INSTALL_RPATH "$ORIGIN/${quorvane_bin_to_lib}")
  target_compile_definitions(quorvane_cli PRIVATE
    QUORVANE_INSTALLED_MODULE_DIR="${quorvane_bin_to_module}")
endif()
install(TARGETS quorvane_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
