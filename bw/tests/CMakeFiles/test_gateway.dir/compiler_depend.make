# Empty compiler generated dependencies file for test_gateway.
# This may be replaced when dependencies are built.
