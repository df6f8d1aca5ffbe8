# Empty dependencies file for quorvane_cli.
# This may be replaced when dependencies are built.
