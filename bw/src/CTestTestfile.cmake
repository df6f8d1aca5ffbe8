# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/src
# Build directory: /work/wt/skeleton/bw/src
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("gateway")
