"""The Mie example in Python (examples/mie/mie.py) against the committed mpmath table
(tests/data/mie.csv and mie_coefficients.csv, made by tools/mie_ref.py, summed to convergence),
with the tolerances
of the C++ program's check (examples/mie/main.cpp)."""

import csv
import importlib.util
import math
import os
from pathlib import Path

import pytest

SOURCE = Path(os.environ.get("QUORVANE_SOURCE_DIR", Path(__file__).resolve().parents[2]))


@pytest.fixture(scope="module")
def mie():
    module_spec = importlib.util.spec_from_file_location("mie", SOURCE / "examples" / "mie" / "mie.py")
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module


def table(name):
    with open(SOURCE / "tests" / "data" / name) as f:
        rows = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(rows))


def relative(got, expected):
    return abs(got - expected) / abs(expected) if expected != 0 else abs(got)


def test_efficiencies_match_mpmath(mie):
    failures = []
    for row in table("mie.csv"):
        x, m = float(row["x"]), complex(float(row["mre"]), float(row["mim"]))
        e = mie.efficiencies(x, m)
        def tolerance(key, cond_sum=0.0):
            return max(1e-12, 1e-13 * cond_sum, 1e-14 * float(row["cin_" + key]))
        checks = [("Q_ext", e.q_ext, "qext", tolerance("qext")),
                  ("Q_sca", e.q_sca, "qsca", tolerance("qsca")),
                  ("Q_back", e.q_back, "qback", tolerance("qback", float(row["cond_back"]))),
                  ("g", e.g, "g", tolerance("g", float(row["cond_g"])))]
        if e.n_max != int(row["nmax"]) or e.flag != 0:
            failures.append(f"x={x} m={m}: n_max {e.n_max}, flag {e.flag}")
        for label, got, key, tolerance in checks:
            error = relative(got, float(row[key]))
            if not error <= tolerance:
                failures.append(f"x={x} m={m}: {label} error {error:.1e} > {tolerance:.0e}")
    assert not failures, "\n".join(failures)


def test_coefficients_match_mpmath(mie):
    failures = []
    for row in table("mie_coefficients.csv"):
        x, m = float(row["x"]), complex(float(row["mre"]), float(row["mim"]))
        n = int(row["n"])
        a_ref = complex(float(row["are"]), float(row["aim"]))
        b_ref = complex(float(row["bre"]), float(row["bim"]))
        scale = max(abs(a_ref), abs(b_ref))
        if scale < 1e-30:
            continue
        a, b, flag = mie.coefficients(x, m)
        error = max(abs(a[n - 1] - a_ref), abs(b[n - 1] - b_ref)) / scale
        if flag != 0 or not error <= max(1e-11, 1e-14 * float(row["cin"])):
            failures.append(f"x={x} m={m} n={n}: flag {flag}, error {error:.1e}")
    assert not failures, "\n".join(failures)


def test_non_absorbing_sphere_extinguishes_what_it_scatters(mie):
    # Re a_n = |a_n|^2 for a real m: Q_ext = Q_sca to rounding, even for a Rayleigh sphere
    # where both are ~x^4 and far below the size of the coefficients.
    for x in (1e-3, 0.05, 2.5, 40.0, 700.0):
        e = mie.efficiencies(x, 1.33)
        assert relative(e.q_ext, e.q_sca) < 1e-13, x


@pytest.mark.parametrize("x, m", [(0.0, 1.5), (-1.0, 1.5), (math.nan, 1.5), (math.inf, 1.5),
                                  (2e6, 1.5), (1e-41, 1.5 + 0.1j), (1.0, 0.0), (1.0, 1.5 - 0.1j),
                                  (1.0, complex(math.nan, 0)), (1.0, complex(1.5, math.inf)),
                                  (1e3, 1e3 + 1j)])
def test_rejects_spheres_outside_the_range(mie, x, m):
    with pytest.raises(ValueError):
        mie.efficiencies(x, m)


def test_command_line(mie, capsys):
    assert mie.main(["mie.py", "100", "1.5", "0.1"]) == 0
    lines = dict(line.split() for line in capsys.readouterr().out.splitlines())
    row = next(r for r in table("mie.csv") if (r["x"], r["mre"], r["mim"]) == ("100.0", "1.5", "0.1"))
    assert lines["n_max"] == row["nmax"] and lines["flag"] == "0"
    assert relative(float(lines["Q_ext"]), float(row["qext"])) <= 1e-12
    assert mie.main(["mie.py", "1", "1.5", "-1"]) == 1
    assert mie.main(["mie.py", "1"]) == 2
