// real_airy: Ai, Ai', Bi, Bi' of a real argument in real arithmetic, plain or scaled (the
// factors of the Airy drivers: e^ζ for Ai, Ai', e^(−|Re ζ|) for Bi, Bi', ζ = (2/3)·x^(3/2) on
// the principal branch, so ζ = −i·(2/3)|x|^(3/2) for x < 0). The method behind the drivers'
// real-axis region (select/real_airy_region.hpp); it has no input checks, no flags and no
// special values: the caller keeps it to finite x with |x| <= 1000 (plain values to x <= 100,
// far inside the double range).
//
// Pieces (polynomial fits from tools/gen_real_airy.py, tables in real_airy_tables.cpp),
// ξ = (2/3)|x|^(3/2) in double-double, s = |x|^(−3/2):
//   0 <= x < 2     the functions themselves;
//   x >= 2         e^ξ·x^(1/4)·Ai, e^ξ·x^(−1/4)·Ai', e^(−ξ)·x^(1/4)·Bi, e^(−ξ)·x^(−1/4)·Bi' in s
//                  (DLMF 9.7.5–9.7.8), the exponential from the double-double ξ;
//   −2 < x < 0     modulus and phase, Ai(−u) = M cos θ, Bi(−u) = M sin θ, Ai'(−u) = N cos φ,
//                  Bi'(−u) = N sin φ (DLMF 9.8.3, 9.8.4), M, N, θ, φ themselves;
//   x <= −2        M·u^(1/4), N·u^(−1/4) and θ + ξ − π/4, φ + ξ − 3π/4 in s (DLMF 9.8.20–9.8.23),
//                  the phase carried in double-double and reduced by π/2 in three parts.
// Near a zero the phase's absolute error (a few 1e-17) is what the value's error is measured
// against, so the zeros of all four functions on x < 0 come out at the function's local size.
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

// Ai (derivative 0) or Ai' (derivative 1) of x; scaled: times e^ζ (complex for x < 0).
complex real_airy_ai(double x, int derivative, Scaling scaling);
// Bi (derivative 0) or Bi' (derivative 1) of x; scaled: times e^(−|Re ζ|) (1 for x < 0).
complex real_airy_bi(double x, int derivative, Scaling scaling);

namespace real_airy_tables {

// One fitted piece: the polynomial of degree `degree` in w = v − origin on lower <= v <= upper.
// Its coefficients are piece k's block of the table (degree + 1 doubles from the constant up;
// degree + 2 for a phase, whose constant is two doubles, hi then lo).
struct Piece {
    double lower;
    double upper;
    double origin;
};
inline constexpr int degree = 15;
inline constexpr int direct_pieces = 8;      // width 1/4 on 0 <= |x| < 2
inline constexpr int asymptotic_pieces = 8;  // in s on x <= −2 and x >= 2
inline constexpr int s_grid = 64;            // s_piece[floor(s·s_grid_scale)] is the piece of s

extern const double Ai_coefficients[], Aip_coefficients[], Bi_coefficients[], Bip_coefficients[];
extern const double M_coefficients[], N_coefficients[], theta_coefficients[], phi_coefficients[];
extern const double GAi_coefficients[], GAip_coefficients[], GBi_coefficients[],
    GBip_coefficients[];
extern const double m_coefficients[], n_coefficients[], htheta_coefficients[],
    hphi_coefficients[];
extern const Piece Ai_pieces[], Aip_pieces[], Bi_pieces[], Bip_pieces[];
extern const Piece M_pieces[], N_pieces[], theta_pieces[], phi_pieces[];
extern const Piece GAi_pieces[], GAip_pieces[], GBi_pieces[], GBip_pieces[];
extern const Piece m_pieces[], n_pieces[], htheta_pieces[], hphi_pieces[];
extern const unsigned char s_piece[s_grid + 1];
extern const double s_grid_scale;

extern const double quarter_pi[2], three_quarter_pi[2], two_thirds[2], half_pi_parts[3];
extern const double two_over_pi;
extern const double sin_taylor[8], cos_taylor[8];

}  // namespace real_airy_tables

}  // namespace quorvane::detail
