# Empty dependencies file for qvhost.
# This may be replaced when dependencies are built.
