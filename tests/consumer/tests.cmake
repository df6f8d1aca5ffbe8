# Tests of what a user installs and builds against (included by tests/CMakeLists.txt). Not under
# the sanitizers: the consumers are built without them.
if(QUORVANE_SANITIZE OR QUORVANE_TSAN)
  return()
endif()

# The install tree: contents, a find_package and a pkg-config consumer, the installed command
# and Python package, the version strings.
set(python_arguments)
if(QUORVANE_PYTHON)
  set(python_arguments ${Python3_EXECUTABLE} ${QUORVANE_PYTHON_INSTALLED_DIR})
endif()
add_test(NAME install_tree
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_tree.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                 ${python_arguments})
set_tests_properties(install_tree PROPERTIES TIMEOUT 300)

# The consumers' program built in this tree: the output they must reproduce.
add_executable(qv_consumer_reference ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(qv_consumer_reference PRIVATE quorvane_api)

# add_subdirectory(quorvane) in another project builds and installs the library only, with
# nothing but a compiler and CMake; a top-level configure without GoogleTest leaves the tests out.
add_test(NAME add_subdirectory_consumer
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/subproject.sh ${PROJECT_SOURCE_DIR}
                 $<TARGET_FILE:qv_consumer_reference>)
set_tests_properties(add_subdirectory_consumer PROPERTIES TIMEOUT 900)

# pip install of the source tree in a scratch virtual environment (skipped without venv or pip).
if(QUORVANE_PYTHON)
  add_test(NAME python_pip_install
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/pip_install.sh ${PROJECT_SOURCE_DIR} ${Python3_EXECUTABLE}
                   $<TARGET_FILE:qv_consumer_reference>)
  set_tests_properties(python_pip_install PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
endif()
