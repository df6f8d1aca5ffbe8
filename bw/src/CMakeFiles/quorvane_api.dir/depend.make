# Empty dependencies file for quorvane_api.
# This may be replaced when dependencies are built.
