"""J_n(x) and Y_n(x) for n = 0 .. 4 on the real axis, drawn with matplotlib.

Each family is one call of the sequence function (the five consecutive orders computed
together at every x) on a real grid, so the values come back as float64.

    PYTHONPATH=build/python /usr/bin/python3 python/examples/plot_orders.py docs/python_orders.png
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import quorvane as qv  # noqa: E402


def main(path):
    x = np.linspace(0.0, 20.0, 1001)
    j, j_flags = qv.besselj_seq_flags(0, 5, x)   # shape (1001, 5): J_0 .. J_4 at each x
    y, y_flags = qv.bessely_seq_flags(0, 5, x)   # Y_n(0) = -inf, drawn off the axes
    if np.any(j_flags != qv.Flag.NORMAL) or np.any(y_flags[1:] != qv.Flag.NORMAL):
        print("flags other than 0:", np.unique(j_flags), np.unique(y_flags), file=sys.stderr)

    figure, (top, bottom) = plt.subplots(2, 1, figsize=(8, 7), sharex=True,
                                         constrained_layout=True)
    for n in range(5):
        top.plot(x, j[:, n], label=f"$J_{n}$")
        bottom.plot(x, y[:, n], label=f"$Y_{n}$")
    top.set_ylim(-0.5, 1.05)
    bottom.set_ylim(-1.5, 0.7)
    for axes, title in ((top, r"$J_n(x)$"), (bottom, r"$Y_n(x)$")):
        axes.axhline(0.0, color="gray", linewidth=0.5)
        axes.set_title(title)
        axes.legend(loc="upper right", ncol=5)
        axes.grid(alpha=0.3)
    bottom.set_xlabel("x")
    figure.savefig(path, dpi=80)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "python_orders.png")
