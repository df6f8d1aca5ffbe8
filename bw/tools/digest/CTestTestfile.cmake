# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/tools/digest
# Build directory: /work/wt/skeleton/bw/tools/digest
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
