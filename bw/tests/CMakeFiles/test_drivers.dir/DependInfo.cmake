
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/skeleton/tests/drivers/airy_driver_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/airy_driver_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/airy_driver_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/airy_reference_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/airy_reference_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/airy_reference_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/bessel_ji_driver_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/bessel_ji_driver_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/bessel_ji_driver_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/bessel_ji_reference_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/bessel_ji_reference_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/bessel_ji_reference_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/half_integer_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/half_integer_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/half_integer_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/khy_edge_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/khy_edge_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/khy_edge_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/khy_reference_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/khy_reference_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/khy_reference_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/order_dispatch_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/order_dispatch_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/order_dispatch_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/real_airy_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/real_airy_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/real_airy_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/real_order01_ik_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/real_order01_ik_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/real_order01_ik_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/real_order01_jy_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/real_order01_jy_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/real_order01_jy_test.cpp.obj.d"
  "/work/wt/skeleton/tests/drivers/reflection_orders_test.cpp" "tests/CMakeFiles/test_drivers.dir/drivers/reflection_orders_test.cpp.obj" "gcc" "tests/CMakeFiles/test_drivers.dir/drivers/reflection_orders_test.cpp.obj.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/skeleton/bw/src/CMakeFiles/quorvane_core.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest_main.dir/DependInfo.cmake"
  "/work/wt/skeleton/bw/googletest/googletest/CMakeFiles/gtest.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
