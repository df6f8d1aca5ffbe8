# Empty dependencies file for test_uniform.
# This may be replaced when dependencies are built.
