# Empty dependencies file for mie.
# This may be replaced when dependencies are built.
