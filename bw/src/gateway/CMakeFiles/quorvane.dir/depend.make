# Empty dependencies file for quorvane.
# This may be replaced when dependencies are built.
