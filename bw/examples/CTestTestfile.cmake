# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/examples
# Build directory: /work/wt/skeleton/bw/examples
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("mie")
