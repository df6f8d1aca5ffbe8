# Empty compiler generated dependencies file for host_probe.
# This may be replaced when dependencies are built.
