# Empty compiler generated dependencies file for quorvane_mie.
# This may be replaced when dependencies are built.
