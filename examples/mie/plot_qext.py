"""Q_ext against the size parameter x for water (m = 1.33) and an absorbing sphere
(m = 1.5 + 0.1i), computed by the Python Mie example over the quorvane ufuncs.

    PYTHONPATH=build/python /usr/bin/python3 examples/mie/plot_qext.py docs/mie_qext.png
"""

import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import mie  # noqa: E402

INDICES = ((1.33 + 0j, "m = 1.33"), (1.5 + 0.1j, "m = 1.5 + 0.1i"))


def q_ext(xs, m):
    values = []
    for x in xs:
        e = mie.efficiencies(x, m)
        if e.flag != 0:
            print(f"x={x} m={m}: flag {e.flag}", file=sys.stderr)
        values.append(e.q_ext)
    return np.array(values)


def main(path):
    figure, (linear, logarithmic) = plt.subplots(2, 1, figsize=(8, 8), constrained_layout=True)
    x_linear = np.linspace(0.05, 60.0, 6000)
    x_log = np.logspace(-3, 4, 500)
    for m, label in INDICES:
        linear.plot(x_linear, q_ext(x_linear, m), linewidth=0.8, label=label)
        logarithmic.loglog(x_log, q_ext(x_log, m), linewidth=1.0, label=label)
    linear.set_title(r"Extinction efficiency $Q_\mathrm{ext}$ of a sphere")
    linear.set_xlabel("size parameter x")
    linear.set_ylabel(r"$Q_\mathrm{ext}$")
    logarithmic.set_xlabel("size parameter x")
    logarithmic.set_ylabel(r"$Q_\mathrm{ext}$")
    logarithmic.axhline(2.0, color="gray", linewidth=0.5)
    for axes in (linear, logarithmic):
        axes.legend()
        axes.grid(True, linewidth=0.3)
    figure.savefig(path, dpi=80)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "mie_qext.png")
