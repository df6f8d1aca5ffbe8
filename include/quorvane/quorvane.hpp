// quorvane: Bessel-family functions of a complex argument and any real order.
//
//   #include <quorvane/quorvane.hpp>
//   quorvane::Flag flag;
//   std::complex<double> j = quorvane::besselj(0.5, {3.0, 4.0}, quorvane::Scaling::plain, &flag);
//
// Every function returns the same value and flag as the plug-in module for the same inputs
// (both run the same code). Branch cut: the negative real axis; Im z = -0 counts as the upper
// side (arg z = π). Scaled forms multiply by: J, Y e^(-|Im z|); I e^(-|Re z|); K e^z;
// H1 e^(-iz); H2 e^(iz); Ai, Ai' e^ζ; Bi, Bi' e^(-|Re ζ|), ζ = (2/3) z^(3/2).
//
// Real axis (Im z = +0 or -0): where a function is real, the imaginary part of its value is
// exactly +0, whatever the flag. That is every function except H1 and H2 for Re z > 0; for
// Re z <= 0 Ai, Ai', Bi, Bi' (scaled Bi, Bi' too; scaled Ai, Ai' only at z = 0, since e^ζ is
// complex for z < 0) and J and I of integer order, plain or scaled. Y, K, H and J, I of other
// orders are complex on the negative axis.
//
// Flags: see Flag. Values of flags input_error and no_convergence are NaN + NaN i, except
// where the imaginary part is +0 as above (and for z with a NaN real part and Im z = 0, H1 and
// H2 excepted): NaN + 0i. Overflow is +inf + 0i. An invalid `Scaling` (a value other than
// plain and scaled) is an input error.
#pragma once

// The API uses C++20 (std::span): an older standard gets this one message and nothing else of
// the header (the #endif is the last line).
#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) <= 201703L
#  error "quorvane.hpp needs C++20 or later (e.g. -std=c++20, or CMake's cxx_std_20, which the quorvane::quorvane target sets)"
#else

#include <complex>
#include <span>

#include <quorvane/version.hpp>

#if defined(_WIN32)
#  if defined(QUORVANE_API_BUILD)
#    define QUORVANE_API __declspec(dllexport)
#  else
#    define QUORVANE_API __declspec(dllimport)
#  endif
#else
#  define QUORVANE_API __attribute__((visibility("default")))
#endif

namespace quorvane {

// The version of the library in use, "MAJOR.MINOR.PATCH" (QUORVANE_VERSION is the version of
// the header the program was compiled with).
QUORVANE_API const char* version() noexcept;

enum class Scaling { plain = 0, scaled = 1 };

enum class Flag : int {
    normal = 0,          // value to full precision
    input_error = 1,     // invalid input; nothing computed (NaN)
    overflow = 2,        // the value overflows, or |z| too small for K, H, Y (+inf)
    partial_loss = 3,    // |z| or the order large: computed with reduced precision
    total_loss = 4,      // |z| or the order very large: computed, without significance
    no_convergence = 5,  // an algorithm did not converge, or z is NaN (NaN)
};

// Single values: f(nu, z) for any real order nu. `flag` may be null.
QUORVANE_API std::complex<double> besselj(double nu, std::complex<double> z,
                                          Scaling scaling = Scaling::plain, Flag* flag = nullptr);
QUORVANE_API std::complex<double> bessely(double nu, std::complex<double> z,
                                          Scaling scaling = Scaling::plain, Flag* flag = nullptr);
QUORVANE_API std::complex<double> besseli(double nu, std::complex<double> z,
                                          Scaling scaling = Scaling::plain, Flag* flag = nullptr);
QUORVANE_API std::complex<double> besselk(double nu, std::complex<double> z,
                                          Scaling scaling = Scaling::plain, Flag* flag = nullptr);
QUORVANE_API std::complex<double> hankel1(double nu, std::complex<double> z,
                                          Scaling scaling = Scaling::plain, Flag* flag = nullptr);
QUORVANE_API std::complex<double> hankel2(double nu, std::complex<double> z,
                                          Scaling scaling = Scaling::plain, Flag* flag = nullptr);

// Airy functions: derivative 0 gives Ai (Bi), 1 gives Ai' (Bi'); any other is an input error.
QUORVANE_API std::complex<double> airyai(std::complex<double> z, int derivative = 0,
                                         Scaling scaling = Scaling::plain, Flag* flag = nullptr);
QUORVANE_API std::complex<double> airybi(std::complex<double> z, int derivative = 0,
                                         Scaling scaling = Scaling::plain, Flag* flag = nullptr);

// Sequences of consecutive orders: out[k] = f(nu + k, z), k = 0 .. out.size()-1, computed
// together (faster than one call per order). Each member has the value and flag that a single
// call at its order gives (only members that overflow are +inf with flag overflow, and so on;
// within a few decimal orders of the largest double, where the overflow test of a single call
// keeps a margin, a member may be finite where the single call refuses it, or the reverse).
// `flags`, when not empty, must have out.size() members and receives each member's flag; a
// larger or smaller non-empty span is an input error for every member. The result is the flag
// of the first member.
QUORVANE_API Flag besselj(double nu, std::complex<double> z, std::span<std::complex<double>> out,
                          Scaling scaling = Scaling::plain, std::span<Flag> flags = {});
QUORVANE_API Flag bessely(double nu, std::complex<double> z, std::span<std::complex<double>> out,
                          Scaling scaling = Scaling::plain, std::span<Flag> flags = {});
QUORVANE_API Flag besseli(double nu, std::complex<double> z, std::span<std::complex<double>> out,
                          Scaling scaling = Scaling::plain, std::span<Flag> flags = {});
QUORVANE_API Flag besselk(double nu, std::complex<double> z, std::span<std::complex<double>> out,
                          Scaling scaling = Scaling::plain, std::span<Flag> flags = {});
QUORVANE_API Flag hankel1(double nu, std::complex<double> z, std::span<std::complex<double>> out,
                          Scaling scaling = Scaling::plain, std::span<Flag> flags = {});
QUORVANE_API Flag hankel2(double nu, std::complex<double> z, std::span<std::complex<double>> out,
                          Scaling scaling = Scaling::plain, std::span<Flag> flags = {});

}  // namespace quorvane

// Derivatives, spherical Bessel and Riccati–Bessel functions.
#include "quorvane/spherical.hpp"

#endif  // C++20
