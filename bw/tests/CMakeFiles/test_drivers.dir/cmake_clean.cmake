file(REMOVE_RECURSE
  "../bin/test_drivers.exe"
  "../bin/test_drivers.pdb"
  "CMakeFiles/test_drivers.dir/drivers/airy_driver_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/airy_driver_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/airy_reference_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/airy_reference_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/bessel_ji_driver_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/bessel_ji_driver_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/bessel_ji_reference_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/bessel_ji_reference_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/half_integer_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/half_integer_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/khy_edge_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/khy_edge_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/khy_reference_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/khy_reference_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/order_dispatch_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/order_dispatch_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/real_airy_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/real_airy_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/real_order01_ik_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/real_order01_ik_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/real_order01_jy_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/real_order01_jy_test.cpp.obj.d"
  "CMakeFiles/test_drivers.dir/drivers/reflection_orders_test.cpp.obj"
  "CMakeFiles/test_drivers.dir/drivers/reflection_orders_test.cpp.obj.d"
  "libtest_drivers.dll.a"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_drivers.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
