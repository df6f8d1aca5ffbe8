"""quorvane.__version__ is the project version of the source tree it was built from."""

import os
import re

import pytest

import quorvane


def test_version_is_the_project_version():
    source = os.environ.get("QUORVANE_SOURCE_DIR")
    if not source:
        pytest.skip("QUORVANE_SOURCE_DIR is not set")
    with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as cmake:
        project = re.search(r"project\(quorvane VERSION (\d+\.\d+\.\d+)", cmake.read())
    assert project is not None
    assert quorvane.__version__ == project.group(1)
