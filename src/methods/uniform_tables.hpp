// Coefficient tables of the uniform asymptotic expansions for large order, defined in the
// generated unit uniform_tables.cpp (tools/gen_uniform_tables.py). Index 0 is position 1 of
// the formulas.
#pragma once

namespace quorvane::detail {

// Debye polynomials u_0 .. u_14 (DLMF 10.41.10): u_k at [k(k+1)/2 .. (k+1)(k+2)/2 - 1], the
// coefficients of t^(3k), t^(3k-2), .., t^k.
extern const double debye_coefficients[120];
// 1/sqrt(2 pi) for I, sqrt(pi/2) for K.
extern const double debye_prefactor_constants[2];
// lambda_s = (3/2)^s u_s and mu_s = (3/2)^s v_s with the Airy coefficients u_s, v_s of
// DLMF 9.7.2, s = 0 .. 13.
extern const double airy_lambda[14];
extern const double airy_mu[14];
// zeta/w2 as a power series in w2 = 1 - b^2: coefficients of w2^0 .. w2^29.
extern const double airy_zeta_coefficients[30];
// A_1 .. A_6 (DLMF 10.20.10) about the turning point: [30(k-1) + n] is the coefficient of w2^n.
extern const double airy_a_coefficients[180];
// B_0 .. B_6 (DLMF 10.20.11) about the turning point: [30k + n] is the coefficient of w2^n.
extern const double airy_b_coefficients[210];

}  // namespace quorvane::detail
