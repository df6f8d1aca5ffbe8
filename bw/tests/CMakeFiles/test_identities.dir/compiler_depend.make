# Empty compiler generated dependencies file for test_identities.
# This may be replaced when dependencies are built.
