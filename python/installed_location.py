# Where quorvane.call finds the plug-in module: None means the package's own module/ directory.
MODULE_DIR = None
