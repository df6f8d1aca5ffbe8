"""Opt-in warnings for the flags: ``with quorvane.errstate(overflow="warn"): ...``.

By default the ufuncs are silent (the flags twins report every problem). Inside an errstate
block that asks for warnings, every loop call that produced elements with such flags emits
one :class:`QuorvaneWarning` per category, naming the function and the number of elements.
The settings live in a context variable, so each thread (and each asyncio task) has its own;
the compiled loops call ``_report_flags`` only while some errstate block is active.
"""

import contextlib as _contextlib
import contextvars as _contextvars
import os as _os
import sys as _sys
import warnings as _warnings

from . import _quorvane


class QuorvaneWarning(RuntimeWarning):
    """Elements of a quorvane call carried flags that quorvane.errstate asked to warn of."""


# Category: (flags, what the elements had).
_CATEGORIES = {
    "invalid": ((1, 5), "an input error or no convergence (flag 1 or 5, value NaN)"),
    "overflow": ((2,), "an overflow (flag 2, value inf)"),
    "loss": ((3, 4), "reduced or no precision (flag 3 or 4)"),
}
_ACTIONS = ("ignore", "warn")
_DEFAULT = {category: "ignore" for category in _CATEGORIES}

_settings = _contextvars.ContextVar("quorvane_errstate", default=None)


def geterrstate():
    """The current settings: {'invalid': ..., 'overflow': ..., 'loss': ...}."""
    return dict(_settings.get() or _DEFAULT)


class errstate(_contextlib.ContextDecorator):
    """Context manager (and decorator) choosing what the flags of quorvane calls do.

    ``errstate(all=None, *, invalid=None, overflow=None, loss=None)``, each ``"ignore"`` (the
    default outside any block) or ``"warn"``; ``all`` sets the three at once, the others
    then override it, and what is left out keeps its current setting. Categories: invalid
    (flags 1 and 5: input error, no convergence; value NaN), overflow (flag 2) and loss
    (flags 3 and 4: reduced or no precision). A call whose elements carry flags of a
    category set to "warn" emits one :class:`QuorvaneWarning` for it (a call NumPy splits
    into buffers, e.g. when it casts the inputs, warns once per buffer). Turn the warnings
    into exceptions with the ``warnings`` filters, e.g.
    ``warnings.simplefilter("error", quorvane.QuorvaneWarning)``.

    The settings belong to the calling thread (a context variable); blocks nest.

    Examples
    --------
    >>> import quorvane as qv
    >>> with qv.errstate(overflow="warn"):
    ...     qv.besseli(0, 1000.0)               # QuorvaneWarning: besseli: 1 element ...
    """

    def __init__(self, all=None, *, invalid=None, overflow=None, loss=None):
        chosen = {}
        for category in _CATEGORIES:
            chosen[category] = all
        for category, action in (("invalid", invalid), ("overflow", overflow), ("loss", loss)):
            if action is not None:
                chosen[category] = action
        for category, action in chosen.items():
            if action is not None and action not in _ACTIONS:
                raise ValueError(f"{category} must be one of {_ACTIONS}, not {action!r}")
        self._chosen = {c: a for c, a in chosen.items() if a is not None}
        self._tokens = []

    def __enter__(self):
        settings = geterrstate()
        settings.update(self._chosen)
        self._tokens.append(_settings.set(settings))
        _quorvane._errstate_blocks(1)
        return self

    def __exit__(self, *exception):
        _settings.reset(self._tokens.pop())
        _quorvane._errstate_blocks(-1)
        return False


_PACKAGE_DIR = _os.path.dirname(_os.path.abspath(__file__)) + _os.sep


def _caller_stacklevel():
    """The stacklevel of the first frame outside this package (the user's call)."""
    frame = _sys._getframe(2)
    level = 2
    while frame is not None and frame.f_code.co_filename.startswith(_PACKAGE_DIR):
        frame = frame.f_back
        level += 1
    return level


def _report_flags(name, counts):
    """Called by the loops under an errstate block: counts[k] elements had flag k."""
    settings = _settings.get()
    if settings is None:
        return
    for category, (flags, what) in _CATEGORIES.items():
        if settings[category] != "warn":
            continue
        count = sum(counts[flag] for flag in flags)
        if count:
            _warnings.warn(f"{name}: {count} element{'' if count == 1 else 's'} with {what}",
                           QuorvaneWarning, stacklevel=_caller_stacklevel())


_quorvane._set_warning_hook(_report_flags)
