# Empty dependencies file for qv_digest.
# This may be replaced when dependencies are built.
