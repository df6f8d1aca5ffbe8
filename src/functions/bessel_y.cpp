// bessel_y: Y(ν + j − 1, z), j = 1..count, ν >= 0, z != 0, plain or times e^(−|Im z|), as
// Y = (H⁽¹⁾ − H⁽²⁾)/(2i) (DLMF 10.4.8) from two calls of hankel_h. In scaled form the Hankel
// values carry e^(−iz) and e^(iz); each is brought to e^(−|Im z|) by its own factor
// (e^(ix)·e^(−2y) and e^(−ix) for y >= 0, the roles swapped for y < 0).
// The term with the factor e^(−2|y|) is not dropped when that factor underflows: for orders
// above |z| both Hankel terms have the size of Y, and the small factor meets a scaled Hankel
// value that is just as large. It is then applied through logarithms. When the scaled Hankel
// value of that kind overflows (which happens for orders above |z| also where e^(−2|y|) is a
// normal number: |H|·e^(|y|) beyond the range while Y·e^(−|y|) is not), that term is taken from
// the plain Hankel function times e^(−|y|) instead (through logarithms where e^(−2|y|)
// underflows, else as a plain product).
// error_flag: 1 input error; 2 or 5 from a Hankel evaluation (values then hold nothing usable);
// 3 or 4 (loss of significance) from the second evaluation, with Y formed all the same: a
// flag-4 element, too, holds Y (without significance), never the bare H⁽¹⁾ value.
// scratch: caller-owned sequence of at least count members (second Hankel function).
#include <algorithm>
#include <cmath>

#include "functions/functions.hpp"
#include "select/select.hpp"
#include "select/y_one_hankel_region.hpp"
#include "select/real_order01_jy_region.hpp"
#include "select/half_integer_region.hpp"
#include "select/real_general_region.hpp"
#include "select/real_large_order_jy_region.hpp"

namespace quorvane::detail {

namespace {

// (i/2)·w in the plain formula.
complex half_i_times(complex w) {
    return complex(w.real() * 0.0 - w.imag() * 0.5, w.real() * 0.5 + w.imag() * 0.0);
}

bool computed(int flag) { return flag == 0 || flag == 3 || flag == 4; }

// No member exactly zero: the signs of a zeroed member's parts follow the unit factor of its
// own kind, so that conjugating a zero member of the first kind need not give the second's.
bool no_zero_member(const complex* values, int n) {
    for (int k = 0; k < n; ++k)
        if (values[k].real() == 0.0 && values[k].imag() == 0.0) return false;
    return true;
}

// v·e^(shift) with shift = (a, b), through the logarithm of v, so that neither a huge v nor a
// tiny factor leaves the double range on the way.
complex times_exp(complex v, complex shift) {
    if (v == complex(0.0, 0.0)) return v;
    const complex w = std::log(v) + shift;
    if (w.real() < -745.2) return complex(0.0, 0.0);
    return std::exp(w);
}

}  // namespace

void bessel_y(complex z, double order, Scaling scaling, int count, complex* values,
              int& underflow_count, complex* scratch, int& error_flag) {
    const double nu = order;
    const int n = count;
    error_flag = 0;
    underflow_count = 0;
    if (!valid_k_h_y_request(z, nu, scaling, n)) {
        error_flag = 1;
        return;
    }
    if (real_order01_y_region(z, nu, n) && k_h_request_flag(z, nu, scaling, n) == 0) {
        values[0] = complex(real_order01_y(nu, z.real()), 0.0);
        return;
    }
    // Order 1/2 at real x > 0: the closed form, where the Hankel evaluations' flag (that of |z|
    // and the order) is 0.
    if (half_order_region(HalfFamily::y, z, nu, scaling, n,
                          real_axis_significance_flag(z.real(), nu + (n - 1)))) {
        values[0] = complex(half_order_closed_form(HalfFamily::y, z.real(), scaling), 0.0);
        return;
    }

    // Real axis, general order, single values and sequences (member by member; a request one of
    // whose members the real paths decline takes the one-Hankel form below whole): the request
    // flag is the one the Hankel evaluations give there.
    const int request_flag = k_h_request_flag(z, nu, scaling, n);
    if (real_general_request(z, nu, n, request_flag) &&
        real_general_members(RealFamily::y, nu, z.real(), scaling, n, values)) {
        error_flag = request_flag;
        return;
    }

    const Limits& pp = double_limits();
    const double x = z.real();
    const double y = z.imag();
    const double tau = std::fabs(y + y);
    // Scaled form: the Hankel kind whose term carries e^(−2|y|), and whether that factor
    // underflows (then the term goes through logarithms, see the header).
    const int small_kind = (y < 0.0) ? 2 : 1;
    const bool small_factor_underflows = scaling == Scaling::scaled && !(tau < pp.exp_limit);
    bool small_term_plain = false;

    // The kind whose K argument −i·f·z lies in the right half-plane (the first for y >= 0) is
    // evaluated first; its K members (above large_order_bound: the uniform form's expansion of
    // a single member) go to the other kind, whose continuation needs K at the same point. The flags are those of evaluating the first kind, then the second: a failing
    // first kind answers with its flag, else the second kind's flag stands.
    int w1 = 0;
    int w2 = 0;
    int f1 = 0;
    int f2 = 0;
    KPair pair;
    auto first_kind = [&](const KPair* known, KPair* pair_out) {
        hankel_h(z, nu, scaling, 1, n, values, w1, f1, known, pair_out);
        if (f1 == 2 && scaling == Scaling::scaled && small_kind == 1) {
            hankel_h(z, nu, Scaling::plain, 1, n, values, w1, f1);
            small_term_plain = true;
        }
    };
    auto second_kind = [&](const KPair* known, KPair* pair_out) {
        hankel_h(z, nu, scaling, 2, n, scratch, w2, f2, known, pair_out);
        if (f2 == 2 && scaling == Scaling::scaled && small_kind == 2) {
            hankel_h(z, nu, Scaling::plain, 2, n, scratch, w2, f2);
            small_term_plain = true;
        }
    };
    if (y < 0.0) {
        second_kind(nullptr, &pair);
        first_kind(&pair, nullptr);
    } else {
        first_kind(nullptr, &pair);
        if (computed(f1) && y_one_hankel_region(z) && !small_term_plain &&
            no_zero_member(values, n)) {
            // Positive real axis: the second kind is the conjugate of the first, bit for bit.
            for (int k = 0; k < n; ++k) scratch[k] = std::conj(values[k]);
            f2 = f1;
            w2 = w1;
        } else if (computed(f1)) {
            second_kind(&pair, nullptr);
        }
    }
    error_flag = computed(f1) ? f2 : f1;
    if (!computed(error_flag)) {
        underflow_count = 0;
        return;
    }
    underflow_count = std::min(w1, w2);

    // Real axis, large order, Y above the real paths' range: where this path gave flag 0 and a
    // finite value, the Debye form's value instead (real_large_order_jy_region.hpp).
    auto large_order_value = [&]() {
        double v = 0.0;
        if (n == 1 && error_flag == 0 && y == 0.0 && std::isfinite(values[0].real()) &&
            std::isfinite(values[0].imag()) && values[0] != complex(0.0, 0.0) &&
            real_large_order_jy_beyond_range(true, nu, x, v)) {
            values[0] = complex(v, 0.0);
        }
    };

    if (scaling == Scaling::plain) {
        for (int k = 0; k < n; ++k) values[k] = half_i_times(scratch[k] - values[k]);
        large_order_value();
        return;
    }

    const double cx = std::cos(x);
    const double sx = std::sin(x);
    double ey = 0.0;
    if (tau < pp.exp_limit) ey = std::exp(-tau);
    complex c1;
    complex c2;
    if (y < 0.0) {
        c1 = complex(cx, sx);
        c2 = complex(ey * cx, -ey * sx);
    } else {
        c1 = complex(ey * cx, ey * sx);
        c2 = complex(cx, -sx);
    }
    // The small term through logarithms: c·Hs = Hs·e^(∓ix − 2|y|), or H·e^(−|y|) from the
    // plain Hankel value.
    const complex small_shift = small_term_plain ? complex(-std::fabs(y), 0.0)
                                : (small_kind == 1) ? complex(-tau, x)
                                                    : complex(-tau, -x);

    const double plain_factor = std::exp(-std::fabs(y));
    underflow_count = 0;
    const double q = 1.0 / pp.tolerance;
    const double t = pp.rescale_threshold;
    for (int k = 0; k < n; ++k) {
        complex s;
        complex r;
        double g1 = 1.0;
        double g2 = 1.0;
        if (small_term_plain && !small_factor_underflows && small_kind == 2) {
            s = scratch[k] * plain_factor;  // e^(−|y|) is a normal number here
        } else if ((small_factor_underflows || small_term_plain) && small_kind == 2) {
            s = times_exp(scratch[k], small_shift);
        } else {
            double a = scratch[k].real();
            double b = scratch[k].imag();
            if (max_ignoring_nan(std::fabs(a), std::fabs(b)) <= t) {
                a *= q;
                b *= q;
                g2 = pp.tolerance;
            }
            s = c2 * complex(a, b);
        }
        if (small_term_plain && !small_factor_underflows && small_kind == 1) {
            r = values[k] * plain_factor;  // e^(−|y|) is a normal number here
        } else if ((small_factor_underflows || small_term_plain) && small_kind == 1) {
            r = times_exp(values[k], small_shift);
        } else {
            double a = values[k].real();
            double b = values[k].imag();
            if (max_ignoring_nan(std::fabs(a), std::fabs(b)) <= t) {
                a *= q;
                b *= q;
                g1 = pp.tolerance;
            }
            r = c1 * complex(a, b);
        }
        values[k] = g2 * half_i_times(s) - g1 * half_i_times(r);
        if (ey == 0.0 && values[k].real() == 0.0 && values[k].imag() == 0.0) ++underflow_count;
    }
    large_order_value();
}

}  // namespace quorvane::detail
