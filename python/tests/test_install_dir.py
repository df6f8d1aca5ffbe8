"""The directory the CMake install puts the package in (python/install_dir.py) is one the
interpreter searches, for the prefixes where it searches any: /usr and /usr/local."""

import os
import subprocess
import sys
import sysconfig

import pytest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "install_dir.py")


@pytest.mark.parametrize("prefix", ["/usr", "/usr/local"])
def test_installed_package_directory_is_searched(prefix):
    if "deb_system" not in sysconfig.get_scheme_names():
        pytest.skip("not Debian's interpreter: other prefixes are searched only through PYTHONPATH")
    relative = subprocess.run([sys.executable, SCRIPT, prefix], check=True, text=True,
                              capture_output=True).stdout.strip()
    assert not os.path.isabs(relative)
    directory = os.path.normpath(os.path.join(prefix, relative))
    # The search path of a fresh interpreter, without this test's PYTHONPATH.
    environment = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    searched = subprocess.run([sys.executable, "-c", "import sys; print('\\n'.join(sys.path))"],
                              check=True, text=True, capture_output=True, env=environment)
    assert directory in searched.stdout.splitlines()


def test_other_prefix_takes_a_relative_python_directory():
    relative = subprocess.run([sys.executable, SCRIPT, "/opt/quorvane"], check=True, text=True,
                              capture_output=True).stdout.strip()
    assert not os.path.isabs(relative) and relative.startswith("lib/python3")
    assert relative.endswith("-packages")
