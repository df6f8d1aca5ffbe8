# Empty compiler generated dependencies file for test_module.
# This may be replaced when dependencies are built.
