# Empty compiler generated dependencies file for test_drivers.
# This may be replaced when dependencies are built.
