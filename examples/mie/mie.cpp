// Mie coefficients and efficiencies (see mie.hpp).
//
// Outside the sphere: ψₙ(x) = x jₙ(x) and ζₙ(x) = x yₙ(x) of the real x, n = 0 … n_max, from
// one sequence call each of J and Y at the orders ½ … n_max + ½ (DLMF 10.47.3, 10.47.4:
// x jₙ(x) = √(πx/2) J_{n+½}(x)); ξₙ = ψₙ + i ζₙ = x hₙ⁽¹⁾(x).
//
// Inside: the logarithmic derivative Dₙ(z) = ψₙ′(z)/ψₙ(z), z = m x, in the form
// Gₙ(z) = z Dₙ(z) − (n + 1), by the downward recurrence G_{n−1} = −z²/(2n + 1 + Gₙ) (the
// recurrence D_{n−1} = n/z − 1/(Dₙ + n/z) of DLMF 10.51.2 with z D = n + 1 + G). ψₙ(z) itself
// is never formed: it grows like e^|Im z| (e^10⁴ for the largest spheres) and for n ≫ |z|
// falls below the double range, while Gₙ stays of moderate size. The upward recurrence is
// unstable where ψₙ(z) decays with n (n ≳ |z|, and everywhere for large Im z); the downward one
// damps the error of its start by (ψ_N/ψₙ)², so it starts at G_N = 0 beyond max(n_max, |z|) by
// 10 (|z|/2)^(1/3) + 16 orders: ten Airy scales past the turning point, (ψ_N/ψₙ)² < 1e-19.
// Gₙ(z) ≈ −z²/(2n + 3) for small z, to full relative precision.
//
// Then (Bohren & Huffman, eq. 4.88) aₙ = Nₙ/(Nₙ + i Tₙ) with
//   Nₙ = (t ψₙ − ψₙ₋₁),  Tₙ = (t ζₙ − ζₙ₋₁),  t = Dₙ(mx)/m + n/x,
// and bₙ likewise with t = m Dₙ(mx) + n/x. Beyond the turning point of ψₙ(x) (n > x) the
// numerator cancels, for small x to ~x² of its terms for bₙ: it is formed there as
// ψₙ (Dₙ(mx)/m − Dₙ(x)) = (ψₙ/x)((n+1)(1 − m²)/m² + Gₙ(mx)/m² − Gₙ(x)), and as
// (ψₙ/x)(Gₙ(mx) − Gₙ(x)) for bₙ, with Gₙ(x) of the real x by the same recurrence; no term of
// these cancels unless m ≈ 1 (where the coefficients are ∝ m − 1). Below the turning point
// the plain form loses nothing, while Gₙ(x) of the recurrence is less accurate near the zeros
// of ψₙ(x) than ψₙ₋₁(x)/ψₙ(x) of the library's values.
// For a real m, Nₙ and Tₙ are real and the real part of the denominator is Nₙ itself, so
// Re aₙ = |aₙ|² holds to rounding and Q_ext keeps its relative accuracy even where it is ~x⁴
// (a small non-absorbing sphere), far below |aₙ| ~ x³.
#include "mie.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorvane::mie {

namespace {

using complex = std::complex<double>;

// Rank of a flag for "the worst one": values without significance or none at all rank above
// reduced precision.
int severity(Flag flag) {
    switch (flag) {
        case Flag::normal: return 0;
        case Flag::partial_loss: return 1;
        case Flag::total_loss: return 2;
        case Flag::overflow: return 3;
        case Flag::no_convergence: return 4;
        case Flag::input_error: return 5;
    }
    return 5;
}

Flag worse(Flag a, Flag b) { return severity(b) > severity(a) ? b : a; }

bool accepted(double x, complex m) {
    return std::isfinite(x) && x >= min_size && x <= max_size && std::isfinite(m.real()) &&
           std::isfinite(m.imag()) && m.imag() >= 0 && m != complex(0) &&
           std::abs(m) * x <= max_size;
}

// Where the downward recurrence starts (see the header comment).
int recurrence_start(int n_max, double abs_z) {
    const double turning = std::max(static_cast<double>(n_max), std::ceil(abs_z));
    return static_cast<int>(turning + std::ceil(10.0 * std::cbrt(abs_z / 2.0)) + 16.0);
}

// Gₙ(z) = z Dₙ(z) − (n + 1) for n = 1 … n_max into g[n] (g has n_max + 1 members), by the
// downward recurrence G_{n−1} = −z²/(2n + 1 + Gₙ) from G = 0.
template <class T>
void log_derivative(T z, int n_max, std::span<T> g) {
    const T z2 = z * z;
    T value(0.0);
    for (int n = recurrence_start(n_max, std::abs(z)); n >= 1; --n) {
        if (n <= n_max) g[n] = value;
        value = -z2 / (static_cast<double>(2 * n + 1) + value);
    }
    g[0] = value;
}

bool finite(complex v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

// A coefficient N/(N + iT) from its numerator N = t ψₙ − ψₙ₋₁ and T = t ζₙ − ζₙ₋₁.
complex ratio(complex numerator, complex t, double zeta, double zeta_prev) {
    const complex imaginary = t * zeta - zeta_prev;
    return numerator / (numerator + complex(-imaginary.imag(), imaginary.real()));
}

Flag sequence_flag(std::span<const Flag> flags) {
    Flag result = Flag::normal;
    for (Flag f : flags) result = worse(result, f);
    return result;
}

}  // namespace

int series_length(double x) {
    if (!(x >= min_size && x <= max_size)) return 0;
    return static_cast<int>(x + 8.0 * std::cbrt(x) + 3.0);
}

Flag coefficients(double x, complex m, Workspace& work, std::span<const complex>& a,
                  std::span<const complex>& b) {
    a = {};
    b = {};
    if (!accepted(x, m)) return Flag::input_error;
    const int n_max = series_length(x);
    const std::size_t count = static_cast<std::size_t>(n_max) + 1;
    work.j.resize(count);
    work.y.resize(count);
    work.d.resize(count);
    work.dx.resize(count);
    work.a.resize(count - 1);
    work.b.resize(count - 1);
    work.flags.resize(count);

    besselj(0.5, complex(x, 0.0), work.j, Scaling::plain, work.flags);
    Flag flag = sequence_flag(work.flags);
    bessely(0.5, complex(x, 0.0), work.y, Scaling::plain, work.flags);
    flag = worse(flag, sequence_flag(work.flags));
    const complex z = m * x;
    log_derivative(z, n_max, std::span<complex>(work.d));
    log_derivative(x, n_max, std::span<double>(work.dx));

    const double s = std::sqrt(std::numbers::pi * x / 2.0);
    const complex m2 = m * m;
    const complex index_term = (1.0 - m) * (1.0 + m) / m2;  // (1 − m²)/m²
    for (int n = 1; n <= n_max; ++n) {
        const double psi = s * work.j[n].real(), psi_prev = s * work.j[n - 1].real();
        const double zeta = s * work.y[n].real(), zeta_prev = s * work.y[n - 1].real();
        const double k = static_cast<double>(n + 1), q = static_cast<double>(n) / x;
        const complex gm = work.d[n];
        const double gx = work.dx[n];
        const complex fm = k + gm;        // m x Dₙ(m x)
        const complex ta = fm / (m2 * x) + q, tb = fm / x + q;
        if (!finite(gm)) {  // ψₙ(m x) = 0: the limit of both coefficients
            work.a[n - 1] = work.b[n - 1] = complex(psi, 0.0) / complex(psi, zeta);
            continue;
        }
        complex na, nb;
        if (n > x && std::isfinite(gx)) {
            na = psi / x * (k * index_term + gm / m2 - gx);
            nb = psi / x * (gm - gx);
        } else {
            na = ta * psi - psi_prev;
            nb = tb * psi - psi_prev;
        }
        work.a[n - 1] = ratio(na, ta, zeta, zeta_prev);
        work.b[n - 1] = ratio(nb, tb, zeta, zeta_prev);
    }
    a = work.a;
    b = work.b;
    return flag;
}

Efficiencies efficiencies(double x, complex m, Workspace& work) {
    Efficiencies result;
    std::span<const complex> a, b;
    result.flag = coefficients(x, m, work, a, b);
    if (result.flag == Flag::input_error) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        result.q_ext = result.q_sca = result.q_back = result.g = nan;
        return result;
    }
    result.n_max = static_cast<int>(a.size());
    // g from the coefficients scaled by a power of two to the largest of them: for a small
    // sphere the products a₁ b₁* ~ x⁸ would otherwise leave the normal double range.
    double largest = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        largest = std::max({largest, std::abs(a[k]), std::abs(b[k])});
    const double s = largest > 0 ? std::ldexp(1.0, -std::ilogb(largest)) : 1.0;
    double ext = 0, sca = 0, sca_scaled = 0, asym = 0;
    complex back(0.0, 0.0);
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        const double w = 2.0 * n + 1.0;
        ext += w * (a[k].real() + b[k].real());
        sca += w * (std::norm(a[k]) + std::norm(b[k]));
        back += (k % 2 == 0 ? -w : w) * (a[k] - b[k]);
        const complex ak = s * a[k], bk = s * b[k];
        sca_scaled += w * (std::norm(ak) + std::norm(bk));
        if (k + 1 < a.size()) {
            asym += n * (n + 2.0) / (n + 1.0) *
                    (ak * std::conj(s * a[k + 1]) + bk * std::conj(s * b[k + 1])).real();
        }
        asym += w / (n * (n + 1.0)) * (ak * std::conj(bk)).real();
    }
    const double x2 = x * x;
    result.q_ext = 2.0 * ext / x2;
    result.q_sca = 2.0 * sca / x2;
    result.q_back = std::norm(back) / x2;
    result.g = 2.0 * asym / sca_scaled;
    return result;
}

Efficiencies efficiencies(double x, complex m) {
    Workspace work;
    return efficiencies(x, m, work);
}

}  // namespace quorvane::mie
