# CMake generated Testfile for 
# Source directory: /work/wt/skeleton/tools/sequence_sweep
# Build directory: /work/wt/skeleton/bw/tools/sequence_sweep
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
