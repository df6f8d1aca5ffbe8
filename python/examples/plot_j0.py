"""|J_0(z)| and arg J_0(z) over the complex plane, drawn with matplotlib.

    PYTHONPATH=build/python /usr/bin/python3 python/examples/plot_j0.py docs/python_j0.png
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import quorvane as qv  # noqa: E402


def main(path):
    x = np.linspace(-12.0, 12.0, 801)
    y = np.linspace(-6.0, 6.0, 401)
    z = x[None, :] + 1j * y[:, None]
    values, flags = qv.besselj_flags(0, z)  # one ufunc call over the whole grid
    if np.any(flags != qv.Flag.NORMAL):
        print("flags other than 0:", np.unique(flags), file=sys.stderr)

    figure, (top, bottom) = plt.subplots(2, 1, figsize=(8, 8), constrained_layout=True)
    extent = (x[0], x[-1], y[0], y[-1])
    magnitude = top.imshow(np.log10(np.abs(values)), extent=extent, origin="lower",
                           cmap="viridis", vmin=-2, vmax=2.5)
    top.set_title(r"$\log_{10} |J_0(z)|$")
    figure.colorbar(magnitude, ax=top)
    # No resampling of the phase: averaging values across the cut at +-pi (where the phase of
    # a negative value on the real axis, +pi, meets -pi just below it) would draw lines of
    # phases that are not there.
    phase = bottom.imshow(np.angle(values), extent=extent, origin="lower", cmap="twilight",
                          vmin=-np.pi, vmax=np.pi, interpolation="nearest")
    bottom.set_title(r"$\arg J_0(z)$")
    figure.colorbar(phase, ax=bottom, ticks=[-np.pi, 0, np.pi]).ax.set_yticklabels(
        [r"$-\pi$", "0", r"$\pi$"])
    for axes in (top, bottom):
        axes.set_xlabel("Re z")
        axes.set_ylabel("Im z")
    figure.savefig(path, dpi=80)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "python_j0.png")
