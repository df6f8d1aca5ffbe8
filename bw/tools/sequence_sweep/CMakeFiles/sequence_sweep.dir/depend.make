# Empty dependencies file for sequence_sweep.
# This may be replaced when dependencies are built.
