// zero_argument_limit: the exact values at z = 0 of the derived functions. Near 0 each function
// behaves as c·z^p (DLMF 10.7.3, 10.30.1, 10.52.1): J(ν), I(ν) have p = ν (p = m at a negative
// integer ν = −m, where J(−m) = (−1)^m J(m)); Y(ν) has p = k + ½ at a negative half-odd order
// ν = −k − ½ (Y = (−1)^k J(k + ½)) and a pole otherwise; K and the Hankel functions have poles.
// The spherical functions have p − ½ (the factor √(π/(2z))), the Riccati–Bessel ψ has p + ½.
// The function at 0 is then 0 (p > 0), c (p = 0) or a pole (p < 0); its derivative 0 (p > 1 or
// p = 0, the next term being of order z²), c (p = 1) or a pole (other p). The finite c that occur:
// J0 = I0 = j0 = i0 = y(−1) = ψ(−1) = 1, J(±1)' = ±½, I(±1)' = ½, j1' = i1' = 1/3, y(−2)' = −1/3,
// ψ0' = 1. ξ = z·(jn + i·yn) is finite at 0 only for n = 0 (−i cos z + …: ξ0(0) = −i, ξ0' = 1)
// and n = −1 (e^(iz): 1, i). Poles take the family's value of the cylinder functions at 0:
// −∞ − 0i for J, Y, I (and j, y, i, ψ) and +∞ + 0i for K and k, with flag normal; the Hankel
// forms are +∞ + 0i with flag overflow, as the Hankel functions are at 0.
#include <cmath>
#include <limits>

#include "api/derived.hpp"

namespace quorvane::derived {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

complex pole(Family family) {
    switch (family) {
        case Family::k: return {inf, 0.0};
        case Family::h1:
        case Family::h2: return {inf, 0.0};
        default: return {-inf, -0.0};
    }
}

bool is_integer(double x) { return std::trunc(x) == x; }

// c·z^p at 0: the value or derivative for the power p and the coefficient c (c used at p = 0
// for the value, p = 1 for the derivative).
complex power_limit(Family family, double p, double c, bool derivative) {
    if (!derivative) {
        if (p > 0.0) return {};
        if (p == 0.0) return {c, 0.0};
        return pole(family);
    }
    if (p > 1.0 || p == 0.0) return {};
    if (p == 1.0) return {c, 0.0};
    return pole(family);
}

}  // namespace

complex zero_argument_limit(Family family, int kind, double order, bool derivative, Flag& flag) {
    flag = Flag::normal;
    if (!std::isfinite(order)) {
        flag = Flag::input_error;
        return {nan, nan};
    }
    if (family == Family::h1 || family == Family::h2) flag = Flag::overflow;
    // The Riccati–Bessel ξ: finite only at n = 0 and n = −1.
    if (kind == 2 && family == Family::h1) {
        if (order == 0.0 || order == -1.0) flag = Flag::normal;
        if (order == 0.0) return derivative ? complex(1.0, 0.0) : complex(0.0, -1.0);
        if (order == -1.0) return derivative ? complex(0.0, 1.0) : complex(1.0, 0.0);
        return pole(family);
    }
    const double nu = kind == 0 ? order : order + 0.5;  // the cylinder order
    const double shift = kind == 0 ? 0.0 : (kind == 1 ? -0.5 : 0.5);
    double p = 0.0;
    switch (family) {
        case Family::j:
        case Family::i:
            if (nu < 0.0 && !is_integer(nu)) {
                p = nu;  // a pole of the cylinder function
            } else {
                p = std::fabs(nu);
            }
            break;
        case Family::y: {
            const double mu = -nu - 0.5;  // Y(−k − ½) = (−1)^k J(k + ½)
            if (nu < 0.0 && mu >= 0.0 && is_integer(mu)) {
                p = mu + 0.5;
            } else {
                return pole(family);
            }
            break;
        }
        default: return pole(family);
    }
    p += shift;
    // The coefficient where it is used (p = 0 for the value, p = 1 for the derivative).
    double c = 1.0;
    if (derivative && p == 1.0) {
        if (kind == 0) {
            c = (family == Family::j && nu < 0.0) ? -0.5 : 0.5;  // J(±1)' = ±½, I(±1)' = ½
        } else if (kind == 1) {
            c = family == Family::y ? -1.0 / 3.0 : 1.0 / 3.0;  // j1', i1', y(−2)' = −j1'
        } else {
            c = 1.0;  // ψ0' = cos 0
        }
    }
    return power_limit(family, p, c, derivative);
}

}  // namespace quorvane::derived

namespace quorvane::derived {

void zero_argument_members(Family family, int kind, double first, bool derivative,
                           std::span<complex> out, std::span<Flag> flags) {
    for (std::size_t k = 0; k < out.size(); ++k) {
        const double order = first + static_cast<double>(k);
        out[k] = zero_argument_limit(family, kind, order, derivative, flags[k]);
    }
}

}  // namespace quorvane::derived
