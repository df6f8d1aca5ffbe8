# Empty compiler generated dependencies file for test_win32.
# This may be replaced when dependencies are built.
