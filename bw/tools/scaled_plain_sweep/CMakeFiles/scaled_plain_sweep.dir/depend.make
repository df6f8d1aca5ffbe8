# Empty dependencies file for scaled_plain_sweep.
# This may be replaced when dependencies are built.
