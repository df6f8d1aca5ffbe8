// quorvane: derivatives of the Bessel and Hankel functions, spherical Bessel functions and
// Riccati–Bessel functions of a complex argument and any real order (included by quorvane.hpp).
//
// Every function is formed from the Bessel and Hankel functions of quorvane.hpp (the same
// evaluations, hence the same branch cut and conventions) and has the same two shapes:
//
//   std::complex<double> f(nu, z, scaling, flag)       one value, order nu;
//   Flag f(nu, z, out, scaling, flags)                 out[k] = f(nu + k, z), consecutive orders.
//
// Derivatives are with respect to z. Scaled forms multiply by the family's factor of
// quorvane.hpp: a scaled derivative is the derivative of the plain function times the factor,
// f'(z)·factor (not the derivative of the scaled function). The spherical and Riccati–Bessel
// functions take the factor of their cylinder family: j, y, ψ e^(-|Im z|); i e^(-|Re z|);
// k e^z; h1, ξ e^(-iz); h2 e^(iz).
//
// Definitions (DLMF 10.47.3–10.47.9, 10.49(ii)):
//   sph_besselj  jn(z) = √(π/(2z)) J(n+½, z)      sph_bessely  yn(z) = √(π/(2z)) Y(n+½, z)
//   sph_besseli  in(z) = √(π/(2z)) I(n+½, z)      (modified, first kind)
//   sph_besselk  kn(z) = √(π/(2z)) K(n+½, z)      (modified, second kind, so k0(z) = (π/2) e^(-z)/z;
//                                                  some texts use 2/π times this)
//   sph_hankel1  jn + i yn,  sph_hankel2  jn − i yn;
//   riccati_psi  ψn(z) = z jn(z),  riccati_xi  ξn(z) = z h1n(z).
// The order n is any real number (negative orders through the reflection formulas of the
// cylinder functions; for integers, y(−n−1) = (−1)^n j(n) and j(−n−1) = (−1)^(n+1) y(n)).
// √z is the principal root with Im z = −0 on the upper side, as the cylinder functions take it.
//
// Flags: as in quorvane.hpp. A value built from several evaluations carries the worst flag of
// the evaluations it is formed from (order of severity: normal, partial_loss, total_loss,
// overflow, no_convergence, input_error); a value that exceeds the double range is overflow
// (+inf + 0i) even where the evaluations did not overflow. NaN values and the real-axis imaginary
// parts follow quorvane.hpp; an invalid `Scaling` is an input error. At z = 0 the exact limits
// are given with flag normal: zero or the finite limit where the function (derivative) is finite,
// and where it has a pole the pole value of its family (J, Y, I and their spherical and ψ forms
// −∞ − 0i; K and k +∞ + 0i); the Hankel forms are +∞ + 0i with flag overflow there, as H1 and H2
// are, except the finite ξ0(0) = −i, ξ0'(0) = 1, ξ(−1)(0) = 1, ξ(−1)'(0) = i.
#pragma once

// Scaling, Flag and QUORVANE_API (this header may be included on its own); under an older
// standard than C++20 that header's #error is the one message, and nothing of this one follows.
#include "quorvane/quorvane.hpp"

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) > 201703L

#include <complex>
#include <span>

namespace quorvane {

#define QUORVANE_DECLARE_FUNCTION(name)                                                       \
    QUORVANE_API std::complex<double> name(double nu, std::complex<double> z,                 \
                                           Scaling scaling = Scaling::plain,                  \
                                           Flag* flag = nullptr);                             \
    QUORVANE_API Flag name(double nu, std::complex<double> z,                                 \
                           std::span<std::complex<double>> out,                               \
                           Scaling scaling = Scaling::plain, std::span<Flag> flags = {});

// Derivatives with respect to z: J'(ν, z), Y', I', K', H1', H2'.
QUORVANE_DECLARE_FUNCTION(besselj_prime)
QUORVANE_DECLARE_FUNCTION(bessely_prime)
QUORVANE_DECLARE_FUNCTION(besseli_prime)
QUORVANE_DECLARE_FUNCTION(besselk_prime)
QUORVANE_DECLARE_FUNCTION(hankel1_prime)
QUORVANE_DECLARE_FUNCTION(hankel2_prime)

// Spherical Bessel functions and their derivatives.
QUORVANE_DECLARE_FUNCTION(sph_besselj)
QUORVANE_DECLARE_FUNCTION(sph_bessely)
QUORVANE_DECLARE_FUNCTION(sph_besseli)
QUORVANE_DECLARE_FUNCTION(sph_besselk)
QUORVANE_DECLARE_FUNCTION(sph_hankel1)
QUORVANE_DECLARE_FUNCTION(sph_hankel2)
QUORVANE_DECLARE_FUNCTION(sph_besselj_prime)
QUORVANE_DECLARE_FUNCTION(sph_bessely_prime)
QUORVANE_DECLARE_FUNCTION(sph_besseli_prime)
QUORVANE_DECLARE_FUNCTION(sph_besselk_prime)
QUORVANE_DECLARE_FUNCTION(sph_hankel1_prime)
QUORVANE_DECLARE_FUNCTION(sph_hankel2_prime)

// Riccati–Bessel functions ψ, ξ and their derivatives.
QUORVANE_DECLARE_FUNCTION(riccati_psi)
QUORVANE_DECLARE_FUNCTION(riccati_xi)
QUORVANE_DECLARE_FUNCTION(riccati_psi_prime)
QUORVANE_DECLARE_FUNCTION(riccati_xi_prime)

#undef QUORVANE_DECLARE_FUNCTION

}  // namespace quorvane

#endif  // C++20
