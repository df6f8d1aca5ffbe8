# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/src/gateway
# Build directory: /work/wt/skeleton/bw/src/gateway
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
