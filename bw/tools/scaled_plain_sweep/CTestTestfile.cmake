# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/tools/scaled_plain_sweep
# Build directory: /work/wt/skeleton/bw/tools/scaled_plain_sweep
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
