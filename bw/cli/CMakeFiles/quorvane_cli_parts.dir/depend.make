# Empty dependencies file for quorvane_cli_parts.
# This may be replaced when dependencies are built.
