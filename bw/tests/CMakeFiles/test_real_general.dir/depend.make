# Empty dependencies file for test_real_general.
# This may be replaced when dependencies are built.
