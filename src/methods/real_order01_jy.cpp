// real_order01_j0, _j1, _y0, _y1: J0, J1, Y0, Y1 at real x in [real_order01_lowest,
// real_order01_highest], in double arithmetic from the generated tables:
//   x < small_end (1 for J, 2 for Y0, 1.5 for Y1; two pieces, below and above 1, for Y):
//     J0 = P(w), J1 = x·P(w), Y0 = (2/π)·ln x·J0 + P(w),
//     Y1 = (2/π)·ln x·J1 − (2/π)/x + x·P(w) (DLMF 10.8.1, 10.8.2), w = x² − c² formed as
//     (x − c)(x + c) so that the rounding of x² is not magnified where P is steep;
//   small_end <= x < 16: the cell's polynomial in t = (x − c_hi) − c_lo (c a zero of the
//     function, or the cell's start with the value there as a double-double; x − c_hi exact);
//   x >= 16: M·cos θ (J) or M·sin θ (Y), M = A(u)·(1/√x), θ = x − (2n + 1)π/4 + B(u)/x,
//     u = 1/x² (DLMF 10.18.17, 10.18.18), reduced to θ = kπ/2 + r, r = x − m·π/4 + φ with
//     m = 2k + 2n + 1, π/4 in three parts (m·part exact for the first two), r carried as
//     r_hi + r_lo so that a value next to a zero keeps its accuracy against the modulus.
// Polynomials by Estrin's scheme (shorter dependency chains than Horner's).
#include "methods/real_order01_jy.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "methods/real_order01_jy_tables.hpp"

namespace quorvane::detail {

namespace {

using namespace real_order01;

constexpr double two_over_pi = 0.6366197723675814;

// The number of coefficients in the lower half of Estrin's split of n > 2: the largest power
// of two below n.
constexpr int lower_half(int n) {
    int h = 1;
    while (2 * h < n) h *= 2;
    return h;
}

constexpr int log2_of(int h) {
    int k = 0;
    while ((1 << k) < h) ++k;
    return k;
}

// c[Lo] + c[Lo+1]·t + … + c[Hi]·t^(Hi−Lo); p[k] = t^(2^k).
template <int Lo, int Hi>
inline double estrin(const double* c, const double* p) {
    if constexpr (Hi == Lo) {
        return c[Lo];
    } else if constexpr (Hi == Lo + 1) {
        return c[Lo] + c[Hi] * p[0];
    } else {
        constexpr int h = lower_half(Hi - Lo + 1);
        return estrin<Lo, Lo + h - 1>(c, p) + p[log2_of(h)] * estrin<Lo + h, Hi>(c, p);
    }
}

template <int Degree>
inline double polynomial(const double (&c)[Degree + 1], double t) {
    static_assert(Degree < 16);
    double p[4] = {t, 0.0, 0.0, 0.0};
    if constexpr (Degree >= 2) p[1] = t * t;
    if constexpr (Degree >= 4) p[2] = p[1] * p[1];
    if constexpr (Degree >= 8) p[3] = p[2] * p[2];
    return estrin<0, Degree>(c, p);
}

// The entire part P of the small-x form of T at x < T::small_end.
template <class T>
inline double small_part(double x) {
    if constexpr (T::small_end > 1.0) {
        if (x >= 1.0) {
            return polynomial<T::high_degree>(T::high, (x - T::high_root) * (x + T::high_root));
        }
    }
    return polynomial<T::low_degree>(T::low, (x - T::low_root) * (x + T::low_root));
}

template <class T>
inline double cell_value(double x) {
    const int index = static_cast<int>((x - T::small_end) * (1.0 / cell_width));
    const auto& cell = T::cells[index];
    const double t = (x - cell.center_hi) - cell.center_lo;
    double p[4] = {t, t * t, 0.0, 0.0};
    p[2] = p[1] * p[1];
    p[3] = p[2] * p[2];
    static_assert(T::cell_degree >= 8 && T::cell_degree < 16);
    return cell.c[0] + (cell.value_lo + t * estrin<1, T::cell_degree>(cell.c, p));
}

struct Pair {
    double hi;
    double lo;
};

inline Pair two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// M·cos(θ) (cosine = true) or M·sin(θ) of order n at x >= asymptotic_start. The quadrant k
// comes from x alone (|φ| < 0.024 at x >= 16 leaves |r| within the kernels' reach), so that the
// reduction runs beside the division and the polynomials in u.
inline double modulus_phase(int n, bool cosine, double x) {
    const double w = 1.0 / x;
    const double root = std::sqrt(x);
    const double inverse_root = 1.0 / root;
    const double u = w * w;
    const double a = polynomial<amplitude_degree>(amplitude[n], u);
    const double phi = polynomial<phase_degree>(phase[n], u) * w;

    // k = nearest integer to (x − (2n + 1)π/4)/(π/2) (rounding by the 1.5·2^52 shift),
    // m = 2k + 2n + 1.
    constexpr double shift = 6755399441055744.0;
    const double kd = ((x * two_over_pi - (n + 0.5)) + shift) - shift;
    const double m = 2.0 * kd + (2 * n + 1);
    const double head = x - m * pi4[0];  // exact
    const Pair r1 = two_sum(head, -(m * pi4[1]));
    const Pair r2 = two_sum(r1.hi, phi);
    const double r = r2.hi;
    const double r_lo = (r1.lo + r2.lo) - m * pi4[2];

    const double z = r * r;
    const double sin_r = r + r * z * polynomial<sin_degree>(sin_coefficients, z);
    const double hz = 0.5 * z;
    const double one_minus = 1.0 - hz;
    const double cos_r =
        one_minus + (((1.0 - one_minus) - hz) + z * z * polynomial<cos_degree>(cos_coefficients, z));
    const double sin_full = sin_r + r_lo * cos_r;
    const double cos_full = cos_r - r_lo * sin_r;

    // cos(kπ/2 + r) by the quadrant (sin θ = cos(θ − π/2), one quadrant back): the sine for
    // odd quadrants, negated in quadrants 1 and 2; chosen by bit masks rather than a branch
    // that random arguments would mispredict.
    const auto q = static_cast<std::uint64_t>(static_cast<std::int64_t>(kd) + (cosine ? 0 : 3));
    const std::uint64_t odd = 0 - (q & 1);
    const std::uint64_t sign = ((q + 1) & 2) << 62;
    const std::uint64_t bits = ((std::bit_cast<std::uint64_t>(cos_full) & ~odd) |
                                (std::bit_cast<std::uint64_t>(sin_full) & odd)) ^ sign;
    return (a * inverse_root) * std::bit_cast<double>(bits);
}

template <class T>
inline double j_form(int n, double x) {
    if (x < T::small_end) return n == 0 ? small_part<T>(x) : x * small_part<T>(x);
    if (x < asymptotic_start) return cell_value<T>(x);
    return modulus_phase(n, true, x);
}

}  // namespace

double real_order01_j0(double x) { return j_form<J0Table>(0, x); }

double real_order01_j1(double x) { return j_form<J1Table>(1, x); }

double real_order01_y0(double x) {
    using T = Y0Table;
    if (x < T::small_end) {
        return (two_over_pi * std::log(x)) * j_form<J0Table>(0, x) + small_part<T>(x);
    }
    if (x < asymptotic_start) return cell_value<T>(x);
    return modulus_phase(0, false, x);
}

double real_order01_y1(double x) {
    using T = Y1Table;
    if (x < T::small_end) {
        return ((two_over_pi * std::log(x)) * j_form<J1Table>(1, x) - two_over_pi / x) +
               x * small_part<T>(x);
    }
    if (x < asymptotic_start) return cell_value<T>(x);
    return modulus_phase(1, false, x);
}

}  // namespace quorvane::detail
