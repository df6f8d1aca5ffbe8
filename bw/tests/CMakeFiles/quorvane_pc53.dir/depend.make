# Empty dependencies file for quorvane_pc53.
# This may be replaced when dependencies are built.
