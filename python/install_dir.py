"""Prints the directory, relative to the install prefix given as the argument, in which this
interpreter looks for packages installed under that prefix (used by python/CMakeLists.txt)."""

import os
import sys
import sysconfig


def package_dir(prefix):
    prefix = os.path.normpath(prefix)
    schemes = sysconfig.get_scheme_names()
    if "deb_system" in schemes:
        # Debian: /usr holds the distribution's packages in lib/python3/dist-packages; local
        # installs (posix_local: {base}/local/lib/python3.X/dist-packages with base /usr) use
        # lib/python3.X/dist-packages under /usr/local, and so does any other prefix.
        if prefix == "/usr":
            path = sysconfig.get_path("platlib", "deb_system", vars={"base": "/", "platbase": "/"})
            return os.path.relpath(path, "/")
        path = sysconfig.get_path("platlib", "posix_local", vars={"base": "/usr", "platbase": "/usr"})
        return os.path.relpath(path, "/usr/local")
    path = sysconfig.get_path("platlib", "posix_prefix", vars={"base": "/", "platbase": "/"})
    return os.path.relpath(path, "/")


if __name__ == "__main__":
    print(package_dir(sys.argv[1]).replace(os.sep, "/"))
