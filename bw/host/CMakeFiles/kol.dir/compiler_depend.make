# Empty compiler generated dependencies file for kol.
# This may be replaced when dependencies are built.
