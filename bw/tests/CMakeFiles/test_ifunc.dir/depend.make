# Empty dependencies file for test_ifunc.
# This may be replaced when dependencies are built.
