# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/cli
# Build directory: /work/wt/skeleton/bw/cli
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
