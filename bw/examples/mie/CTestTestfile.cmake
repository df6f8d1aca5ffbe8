# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/examples/mie
# Build directory: /work/wt/skeleton/bw/examples/mie
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[mie_validation]=] "/work/wt/skeleton/bw/bin/mie.exe" "--check" "/work/wt/skeleton/tests/data/mie.csv" "/work/wt/skeleton/tests/data/mie_coefficients.csv")
set_tests_properties([=[mie_validation]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/skeleton/examples/mie/CMakeLists.txt;11;add_test;/work/wt/skeleton/examples/mie/CMakeLists.txt;0;")
