# CMake generated Testfile for 
# Source directory: /work/wt/skeleton
# Build directory: /work/wt/skeleton/bw
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src")
subdirs("host")
subdirs("cli")
subdirs("tools/digest")
subdirs("tools/sequence_sweep")
subdirs("tools/scaled_plain_sweep")
subdirs("examples")
subdirs("tests")
