# Empty dependencies file for vq.
# This may be replaced when dependencies are built.
