# Empty dependencies file for test_kfunc.
# This may be replaced when dependencies are built.
