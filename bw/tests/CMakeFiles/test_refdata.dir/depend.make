# Empty dependencies file for test_refdata.
# This may be replaced when dependencies are built.
