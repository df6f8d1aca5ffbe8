// Mie scattering by a homogeneous sphere over the quorvane C++ API.
//
// A sphere of size parameter x = 2πa/λ (radius a, wavelength λ in the surrounding medium) and
// relative refractive index m (time factor e^(-iωt), so an absorbing sphere has Im m > 0):
// the coefficients aₙ, bₙ and the efficiencies for extinction, scattering and backscattering
// and the asymmetry parameter (Bohren & Huffman, Absorption and Scattering of Light by Small
// Particles, §4.4 and §4.5):
//
//   Q_ext  = (2/x²) Σ (2n+1) Re(aₙ + bₙ)
//   Q_sca  = (2/x²) Σ (2n+1) (|aₙ|² + |bₙ|²)
//   Q_back = (1/x²) |Σ (2n+1) (−1)ⁿ (aₙ − bₙ)|²
//   g      = (4/(x² Q_sca)) [Σ n(n+2)/(n+1) Re(aₙ a*ₙ₊₁ + bₙ b*ₙ₊₁) + Σ (2n+1)/(n(n+1)) Re(aₙ b*ₙ)]
//
// summed over n = 1 … n_max, n_max = ⌊x + 8x^(1/3) + 3⌋. The usual cut-off x + 4x^(1/3) + 2
// leaves out terms of up to 2e-10 of Q_ext for an absorbing sphere (where Re aₙ falls off like
// |aₙ|, not like |aₙ|² as for a real m); the terms past ⌊x + 8x^(1/3) + 3⌋ are below 1e-22 of
// the sums for every sphere of the reference table (tools/mie_ref.py prints the remainder).
#pragma once

#include <complex>
#include <span>
#include <vector>

#include <quorvane/quorvane.hpp>

namespace quorvane::mie {

// Largest size parameter and largest |m x| accepted (the series and the recurrence of the
// logarithmic derivative have about that many terms), and the smallest size parameter (below
// it |a₁|² ~ x⁶ in Q_sca and g, and ζₙ(x) ~ x⁻ⁿ at the cut-off, leave the double range).
inline constexpr double max_size = 1e6;
inline constexpr double min_size = 1e-40;

// The efficiencies of one sphere. `flag` is normal when every Bessel function value the
// computation used was; otherwise the worst flag among them (input_error for an x or m
// outside the accepted range, and then every number is NaN).
struct Efficiencies {
    int n_max = 0;
    double q_ext = 0, q_sca = 0, q_back = 0, g = 0;
    Flag flag = Flag::normal;
};

// Storage of one computation, reusable across spheres (it only grows).
struct Workspace {
    std::vector<std::complex<double>> j, y, d, a, b;
    std::vector<double> dx;
    std::vector<Flag> flags;
};

// The series cut-off ⌊x + 8x^(1/3) + 3⌋ (0 for an x outside [min_size, max_size]).
int series_length(double x);

// aₙ and bₙ, n = 1 … n_max, into a[n-1] and b[n-1] (the spans of work.a and work.b, which
// stay valid until the next call with the same workspace); the result is the flag as above.
Flag coefficients(double x, std::complex<double> m, Workspace& work,
                  std::span<const std::complex<double>>& a,
                  std::span<const std::complex<double>>& b);

// Q_ext, Q_sca, Q_back and g.
Efficiencies efficiencies(double x, std::complex<double> m, Workspace& work);
Efficiencies efficiencies(double x, std::complex<double> m);

}  // namespace quorvane::mie
