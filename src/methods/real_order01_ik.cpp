// real_order01_i, real_order01_k: I0, I1, K0, K1 of real x > 0, plain or scaled, in real
// arithmetic from minimax polynomials fitted to mpmath (tools/gen_real_order01_ik.py, which
// also measures this evaluation, mirrored in doubles, against mpmath):
//   x <= 1:      I0 = P(x²), I1 = x·P(x²)                                    (DLMF 10.25.2)
//                K0 = −ln(x/2)·I0 + R(x²), K1 = 1/x + x·(ln(x/2)·I1/x + R(x²))  (DLMF 10.31.1-2)
//   1 < x < 32:  I itself (x < 8), e^(−x)·I (x >= 8) and e^x·K on quarter octaves of x, the
//                table row chosen from the bits of x (no branch), in the exact variable
//                s = x·2^(−k) − (1.125 + j/4);
//   x >= 32:     the scaled S = e^(∓x)·√x·F(x) in v = 32/x (DLMF 10.40.1-2), F = S·√(1/x)·e^(±x).
// The small-x forms hold no cancellation worth a bit: the ln term and R have the same sign
// below x = 1.12 (K0) and K1's terms cancel by less than a factor 2 up to x = 1. ln(x/2) is
// taken as ln x − ln 2 (both negative for x <= 1, so no cancellation). Polynomials go by
// Estrin's scheme, whose short dependency chains let consecutive evaluations overlap.
#include "methods/real_order01_ik.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace quorvane::detail {

namespace {

namespace tb = real_order01_ik_tables;
constexpr double ln2 = 0.6931471805599453;
constexpr double tail_start = 32.0;

constexpr int largest_power_of_two_below(int n) {
    int k = 1;
    while (2 * k < n) k *= 2;
    return k;
}
constexpr int log2_of(int k) { return k <= 1 ? 0 : 1 + log2_of(k / 2); }

// c[Lo] + c[Lo+1]·s + … + c[Lo+N−1]·s^(N−1); pw[i] = s^(2^i). Split at the largest power of
// two k below N: low part + s^k·high part (the generator mirrors this order).
template <int Lo, int N>
inline double estrin_part(const double* c, const double* pw) {
    if constexpr (N == 1) {
        return c[Lo];
    } else if constexpr (N == 2) {
        return c[Lo] + c[Lo + 1] * pw[0];
    } else {
        constexpr int k = largest_power_of_two_below(N);
        return estrin_part<Lo, k>(c, pw) + pw[log2_of(k)] * estrin_part<Lo + k, N - k>(c, pw);
    }
}

template <int N>
inline double estrin(const double (&c)[N], double s) {
    double pw[5];
    pw[0] = s;
    pw[1] = s * s;
    pw[2] = pw[1] * pw[1];
    pw[3] = pw[2] * pw[2];
    pw[4] = pw[3] * pw[3];
    return estrin_part<0, N>(c, pw);
}

// The quarter-octave table at 1 < x < 32: x = m·2^k, m in [1, 2); row 4k + j for m in
// [1 + j/4, 1 + (j + 1)/4); variable s = m − (1.125 + j/4), exact, |s| <= 1/8.
template <int Rows, int N>
inline double table_piece(const double (&table)[Rows][N], double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int row = static_cast<int>(bits >> 50) - (1023 << 2);
    const double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double center = 1.125 + 0.25 * static_cast<double>(row & 3);
    return estrin(table[row], m - center);
}

// The tail at x >= 32: S(32/x)·√(1/x), that is e^(∓x)·F(x).
template <int N>
inline double tail_piece(const double (&tail)[N], double x) {
    const double r = 1.0 / x;
    return estrin(tail, tail_start * r) * std::sqrt(r);
}

}  // namespace

double real_order01_i(int order, double x, Scaling scaling) {
    const bool scaled = scaling == Scaling::scaled;
    if (x <= 1.0) {
        const double t = x * x;
        const double v = order == 0 ? estrin(tb::i0_small, t) : x * estrin(tb::i1_small, t);
        return scaled ? v * std::exp(-x) : v;
    }
    if (x < tail_start) {
        const double v = order == 0 ? table_piece(tb::i0_table, x) : table_piece(tb::i1_table, x);
        if (x < 8.0) return scaled ? v * std::exp(-x) : v;
        return scaled ? v : v * std::exp(x);  // rows of e^(−x)·I
    }
    const double s = order == 0 ? tail_piece(tb::i0_tail, x) : tail_piece(tb::i1_tail, x);
    return scaled ? s : s * std::exp(x);
}

double real_order01_k(int order, double x, Scaling scaling) {
    const bool scaled = scaling == Scaling::scaled;
    if (x <= 1.0) {
        const double t = x * x;
        const double lg = std::log(x) - ln2;
        double v;
        if (order == 0) {
            v = estrin(tb::k0_small, t) - lg * estrin(tb::i0_small, t);
        } else {
            v = 1.0 / x + x * (lg * estrin(tb::i1_small, t) + estrin(tb::k1_small, t));
        }
        return scaled ? v * std::exp(x) : v;
    }
    const double s = x < tail_start
                         ? (order == 0 ? table_piece(tb::k0_table, x) : table_piece(tb::k1_table, x))
                         : (order == 0 ? tail_piece(tb::k0_tail, x) : tail_piece(tb::k1_tail, x));
    if (scaled) return s;
    if (!(x > 690.0)) return s * std::exp(-x);
    // e^(−x) below the normal range from x = 708.4 on: two normal halves, so that the value is
    // rounded once where it is subnormal.
    const double half = std::exp(-0.5 * x);
    return (s * half) * half;
}

}  // namespace quorvane::detail
