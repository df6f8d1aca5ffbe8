// k_uniform_skeleton: the plan the two large-order forms of K (KDebyeForm, KAiryForm) share,
// written once and parameterised by the form. K(ν + j − 1, z), j = 1..count, for large order ν,
// plain or times e^z.
// K is computed at zr = z, or zr = −z when Re z < 0: the first two consecutive members that are
// neither out of range nor underflowing come from the form, the higher ones from the forward
// recurrence K(μ+1) = K(μ−1) + (2μ/zr)·K(μ). With a rotation each member is then continued to
// z by adding the I term of the same expansion (DLMF 10.34.2),
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr),   m = +1 for plus_pi, −1 for minus_pi,
// walking down from the top member; once two consecutive I terms are in range, the lower I terms
// follow by the backward recurrence I(μ−1) = I(μ+1) + (2μ/zr)·I(μ), which is stable downward.
// Values are carried at one of three scaling levels (1/tol, 1, tol) so that no intermediate
// quantity leaves the double range while the result is representable. In the scaled form with a
// continuation the K parts are formed at once as K(zr)·e^(−zr), the form in which they enter the
// result (see `direct` below), and a member whose two parts both underflow is zero and counted.
//
// A form is built as Form(zr, order, scaling, direct, tolerance) and provides a Slot type (the
// kernel's outputs for one order, with log_term, root_term and prefactor) and:
//   base                      the argument b of the exponents (zr, or its mirror image);
//   expand_k(slot, mu, exponent_only)   the kernel for the K term of order mu;
//   expand_i(slot, mu, fresh)  the kernel for the I term of order mu into a slot that holds the
//                              K term of that order (fresh: it holds another order);
//   refine(x, slot)           the exponent x refined by the leading size factors the kernel's
//                             exponent leaves out (range decisions only);
//   k_member(slot, mu, scale), i_member(slot, mu, scale)   the K or I term with its exponent,
//                             times scale, in the form's own problem;
//   orient(v)                 a value of the form's problem as one of the original problem;
//   next_k(), start_i(sign_pi, count), next_i()   the form's coefficients from member to member.
// result: zeroed, the members set to zero; or overflow.
// The plan's helpers (and split_exponential, which the two forms use), used by nothing else,
// stand before it as inline functions, each with its own note.
#pragma once

#include <cmath>
#include <cstring>
#include <type_traits>

#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

// split_exponential: exp(high + low)·scale for an exponent split in two (high carries the
// size and phase, low a small remainder from the double-double exponent routines), as
// e^(Re high)·scale·(cos Im high + i sin Im high)·(1 + low); low, the remainder of a
// double-double exponent, is of the order of eps·|high|, so 1 + low stands for exp(low).
// The scale (a scaling-range factor) is applied to the real exponential before the phase.
inline complex split_exponential(complex high, complex low, double scale) {
    const double e = std::exp(high.real()) * scale;
    return complex(e * std::cos(high.imag()), e * std::sin(high.imag())) *
           complex(1.0 + low.real(), low.imag());
}

// add_continuation_term: one member of the continued large-order K,
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)   (DLMF 10.34.2):
// value holds the K part K(μ, zr) on entry and the member on return, sign_phase is e^(−imπμ),
// i_part the I term −imπ·I(μ, zr), both true values. In the scaled form a member
// whose K part and I part both lie at or below bound (limits.underflow_limit, 1000·smallest
// normal) is zero and counted in underflow_count; the K part needs no further factor before
// that test.
inline void add_continuation_term(complex i_part, complex sign_phase, Scaling scaling,
                                  const Limits& limits, complex& value, int& underflow_count) {
    const double bound = limits.underflow_limit;
    complex k_part = value;
    if (scaling == Scaling::scaled && complex_abs(k_part) <= bound &&
        complex_abs(i_part) <= bound) {
        k_part = complex(0.0, 0.0);
        i_part = complex(0.0, 0.0);
        ++underflow_count;
    }
    value = sign_phase * k_part + i_part;
}

// continuation_phase: the factor e^(−imπμ) of the K term in the continuation
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)   (DLMF 10.34.2)
// for the top member μ = nu0 + phi + count − 1 of a sequence (nu0 the integer part of the
// order, phi its fraction), with sign_pi = −mπ (−π for Rotation::plus_pi, π for
// Rotation::minus_pi): e^(i·phi·sign_pi), negated when nu0 + count − 1 is odd. The factor
// alternates in sign from one member to the next.
inline complex continuation_phase(double sign_pi, double nu0, double phi, int count) {
    const double angle = phi * sign_pi;
    complex phase(std::cos(angle), std::sin(angle));
    if (std::fmod(nu0 + (count - 1), 2.0) != 0.0) phase = -phase;
    return phase;
}

// zero_underflowing_member: in the search of the large-order K forms for two consecutive
// members in range, member `member` is below range: it is set to zero and counted in
// underflow_count, and so is the member below it when that one was kept, since a member
// between two underflowing ones does not start the forward recurrence.
inline void zero_underflowing_member(complex* values, int member, int& underflow_count) {
    values[member - 1] = complex(0.0, 0.0);
    ++underflow_count;
    if (member > 1 && values[member - 2] != complex(0.0, 0.0)) {
        values[member - 2] = complex(0.0, 0.0);
        ++underflow_count;
    }
}

// k_sequence_out_of_range: the outcome of the large-order K forms when the top member of the
// sequence at zr is out of range (x its leading exponent, or the refined one). x > 0, or any
// out-of-range member on the left (left set) outside the direct scaled form, is an overflow:
// result overflow, values untouched; on the left the I term of the continuation then
// overflows. Otherwise every K member underflows: all are set to zero and result.zeroed =
// count. Returns true when the form is done; false in the direct scaled form of a continuation
// (direct set), where the I terms still make the result.
inline bool k_sequence_out_of_range(double x, bool left, bool direct, int count, complex* values,
                                    SequenceResult& result) {
    if (x > 0.0 || (left && !direct)) {
        result.outcome = Outcome::overflow;
        return true;
    }
    for (int m = 0; m < count; ++m) values[m] = complex(0.0, 0.0);
    result.zeroed = count;
    return !direct;
}

// k_forward_recurrence: the members first+1..count of a large-order K sequence at zr from two
// consecutive members by the forward recurrence K(μ+1) = K(μ−1) + (2μ/zr)·K(μ) (DLMF 10.29.1),
// which is stable upward for K. s1, s2 are the members first−1 and first as carried in scaling
// range `range` (see scale_ranges); rho = 2/zr and ratio = (ν + first − 1)·rho, the factor of
// the first step, which grows by rho per step. values[m−1] receives the true value of member m;
// a carried value above the bound of its range moves the recurrence to the next range (at most
// range 3). No result code: the caller has checked that the top member is in range.
inline void k_forward_recurrence(complex rho, complex ratio, complex s1, complex s2, int first,
                                 int count, int range, complex* values, const Limits& limits) {
    const ScaleRanges sr = scale_ranges(limits);
    complex k = ratio;
    double bound = sr.bound[range];
    for (int m = first + 1; m <= count; ++m) {
        const complex t = s2;
        s2 = k * s2 + s1;
        s1 = t;
        k += rho;
        const complex u = s2 * sr.down[range];
        values[m - 1] = u;
        if (range < 3 && larger_magnitude(u) > bound) {
            ++range;
            bound = sr.bound[range];
            s1 = s1 * sr.down[range - 1] * sr.up[range];
            s2 = u * sr.up[range];
        }
    }
}

// continuation_backward_recurrence: the lowest members 1..last of the continued large-order K,
//     K(μ, zr·e^(imπ)) = e^(−imπμ)·K(μ, zr) − imπ·I(μ, zr)   (DLMF 10.34.2),
// once the I terms of members last+2 and last+1 are known: the lower I terms follow by the
// backward recurrence I(μ−1) = I(μ+1) + (2μ/zr)·I(μ) (DLMF 10.29.1), stable downward, each one
// added to the K part already in values[k−1]. s1, s2 are the I terms (with their factor −imπ)
// of members last+2 and last+1, carried in scaling range `range` (see scale_ranges); rho = 2/zr;
// ν = nu0 + phi with nu0 the integer part; sign_phase = e^(−imπμ) of member last, which
// alternates in sign downward. In the scaled form a member whose two parts both
// underflow is zero and counted in underflow_count (add_continuation_term).
inline void continuation_backward_recurrence(complex rho, double nu0, double phi, int last, complex s1,
                                             complex s2, int range, complex sign_phase, Scaling scaling,
                                             complex* values, int& underflow_count,
                                             const Limits& limits) {
    const ScaleRanges sr = scale_ranges(limits);
    double bound = sr.bound[range];
    double t = nu0 + last;
    for (int kk = last; kk >= 1; --kk) {
        const complex prev = s2;
        s2 = s1 + ((t + phi) * rho) * s2;
        s1 = prev;
        t -= 1.0;
        const complex u = s2 * sr.down[range];
        add_continuation_term(u, sign_phase, scaling, limits, values[kk - 1], underflow_count);
        sign_phase = -sign_phase;
        if (range < 3 && larger_magnitude(u) > bound) {
            ++range;
            bound = sr.bound[range];
            s1 = s1 * sr.down[range - 1] * sr.up[range];
            s2 = u * sr.up[range];
        }
    }
}

// shared_slot_matches: share holds the expansion of the form's single member at zr (the same
// bits, signs of zero included) and order nu.
template <class Form>
bool shared_slot_matches(const KUniformShare* share, complex zr, double nu) {
    return share != nullptr && share->valid && share->form == Form::share_id &&
           share->order == nu && share->argument.real() == zr.real() &&
           share->argument.imag() == zr.imag() &&
           std::signbit(share->argument.real()) == std::signbit(zr.real()) &&
           std::signbit(share->argument.imag()) == std::signbit(zr.imag());
}

template <class Form>
void k_uniform_skeleton(complex z, double order, Scaling scaling, Rotation rotation, int count,
                        complex* values, SequenceResult& result, const Limits& limits,
                        const KUniformShare* share_in, KUniformShare* share_out) {
    const double exp_limit = limits.exp_limit;
    const double exp_limit_reduced = limits.exp_limit_reduced;
    using Slot = typename Form::Slot;
    const double nu = order;
    const int n = count;
    // Scaling levels, index 1..3: carried factor, output factor, bound.
    const ScaleRanges ranges = scale_ranges(limits);
    const double* f = ranges.up;
    const double* g = ranges.down;

    result = SequenceResult{};
    const bool left = z.real() < 0.0;
    const complex zr = left ? -z : z;
    static_assert(std::is_trivially_copyable_v<Slot> && sizeof(Slot) <= sizeof(KUniformShare::slot));
    if (share_out != nullptr) share_out->valid = false;
    const bool shared = n == 1 && shared_slot_matches<Form>(share_in, zr, nu);

    // Scaled form with a continuation: the K parts are formed directly as they enter the result,
    // K(zr)·e^(−zr), instead of as K(zr)·e^(zr) brought down by e^(−2zr) afterwards. The
    // intermediate K(zr)·e^(zr) overflows for large orders where the result is representable
    // (K(1000, −500)·e^(−500) ≈ 1e−77), and a K part that underflows only drops out of the sum.
    const bool direct = rotation != Rotation::none && scaling == Scaling::scaled;
    Form form(zr, order, scaling, direct, limits);
    const complex b = form.base;
    auto k_exponent = [&](const Slot& s, double mu) {
        if (scaling == Scaling::plain) return s.log_term - s.root_term;
        if (direct) return s.log_term - (s.root_term + b);
        return s.log_term - mu * (mu / (b + s.root_term));
    };

    // Level choice of a member from the real part x of its exponent. Returns false when the
    // member is out of range. `choose` is set for the first member of a pair only. x_side
    // receives the exponent whose sign tells overflow (> 0) from underflow: the refined one
    // when it was formed.
    auto choose_level = [&](double x, const Slot& s, bool choose, int& level, double& x_side) {
        x_side = x;
        if (std::fabs(x) > exp_limit) return false;
        if (choose) level = 2;
        if (std::fabs(x) >= exp_limit_reduced) {
            const double refined = form.refine(x, s);
            x_side = refined;
            if (std::fabs(refined) > exp_limit) return false;
            if (choose) level = (refined >= 0.0) ? 3 : 1;
        }
        return true;
    };

    // Leading members by the expansion, until two consecutive ones are in range.
    Slot slot[3];
    complex c[2] = {complex(0.0, 0.0), complex(0.0, 0.0)};
    int level = 2;
    int p = 1;
    int i = 1;
    for (; i <= n; ++i) {
        const double mu = nu + (i - 1);
        Slot& s = slot[(i - 1) % 2];
        if (shared) {
            std::memcpy(static_cast<void*>(&s), share_in->slot, sizeof(Slot));
        } else {
            form.expand_k(s, mu, false);
        }
        const complex e = k_exponent(s, mu);
        double x_side = 0.0;
        bool in_range = choose_level(e.real(), s, p == 1, level, x_side);
        complex v(0.0, 0.0);
        if (in_range) {
            v = form.k_member(s, mu, f[level]);
            if (level == 1) {
                int flag = 0;
                underflow_check(v, flag, limits);
                if (flag != 0) in_range = false;
            }
        }
        if (in_range) {
            v = form.orient(v);
            c[p - 1] = v;
            values[i - 1] = v * g[level];
            form.next_k();
            if (p == 2) break;
            p = 2;
        } else {
            // On the left a K member below range means that I overflows, except in the direct
            // scaled form, where that K part merely vanishes beside the I part.
            if (x_side > 0.0 || (left && !direct)) {
                result.outcome = Outcome::overflow;
                return;
            }
            p = 1;
            zero_underflowing_member(values, i, result.zeroed);
            if (direct) {
                // Below the range, the K part still counts beside an I part that is itself
                // near the underflow limit: it is kept as the true value (subnormal or 0, its
                // absolute error about the smallest subnormal), though it starts no recurrence.
                values[i - 1] = form.orient(form.k_member(s, mu, 1.0));
            }
            form.next_k();
        }
    }
    if (i > n) i = n;
    int newest_slot = (i - 1) % 2;

    const complex rho = complex(2.0, 0.0) / zr;
    const complex k = (nu + (i - 1)) * rho;

    if (i < n) {
        // The top member decides whether the recurrence can reach it at all.
        const double mu = nu + (n - 1);
        Slot& s = slot[2];
        form.expand_k(s, mu, rotation == Rotation::none);
        const double x = k_exponent(s, mu).real();
        if (std::fabs(x) > exp_limit ||
            (std::fabs(x) >= exp_limit_reduced && std::fabs(form.refine(x, s)) >= exp_limit)) {
            if (k_sequence_out_of_range(x, left, direct, n, values, result)) return;
            // Direct scaled form: every K part vanishes; the I parts below make the result.
        } else {
            k_forward_recurrence(rho, k, c[0], c[1], i, n, level, values, limits);
        }
    }

    if (share_out != nullptr && n == 1) {
        std::memcpy(share_out->slot, static_cast<const void*>(&slot[0]), sizeof(Slot));
        share_out->form = Form::share_id;
        share_out->argument = zr;
        share_out->order = nu;
        share_out->valid = true;
    }
    if (rotation == Rotation::none) return;

    // Continuation to z, from the top member down.
    result = SequenceResult{};
    const double sgn = (rotation == Rotation::plus_pi) ? -math::pi : math::pi;
    const double nu0 = std::trunc(nu);
    const double phi = nu - nu0;
    complex cspn = continuation_phase(sgn, nu0, phi, n);
    form.start_i(sgn, n);
    p = 1;
    int kk = n;
    const int ib = i;
    const int ic = i - 1;
    int level_i = 2;
    int q = 1;
    for (; q <= n; ++q) {
        const double mu = nu + (kk - 1);
        Slot* s = nullptr;
        bool fresh = false;
        if (n <= 2 || kk == ib || kk == ic) {
            // The members computed last by the expansion, newest first.
            s = &slot[newest_slot];
            newest_slot = 1 - newest_slot;
        } else if (kk == n && ib < n) {
            s = &slot[2];
        } else {
            s = &slot[2];
            fresh = true;
        }
        form.expand_i(*s, mu, fresh);
        const complex e = (scaling == Scaling::plain)
                              ? -s->log_term + s->root_term
                              : -s->log_term + mu * (mu / (b + s->root_term));
        double x_side = 0.0;
        const bool in_range = choose_level(e.real(), *s, p == 1, level_i, x_side);
        complex v(0.0, 0.0);
        // The I part as it enters the member. In the direct scaled form an I part below the
        // range still counts beside a K part that is itself near the underflow limit: it is
        // kept as the true value (subnormal or 0), though it starts no recurrence.
        complex addend(0.0, 0.0);
        if (!in_range) {
            if (x_side > 0.0) {
                result.outcome = Outcome::overflow;
                return;
            }
            if (direct) addend = form.i_member(*s, mu, 1.0);
        } else {
            v = form.i_member(*s, mu, f[level_i]);
            addend = v * g[level_i];
            if (level_i == 1) {
                int flag = 0;
                underflow_check(v, flag, limits);
                if (flag != 0) {
                    v = complex(0.0, 0.0);
                    if (!direct) addend = v;
                }
            }
        }
        v = form.orient(v);
        addend = form.orient(addend);
        c[p - 1] = v;
        add_continuation_term(addend, cspn, scaling, limits, values[kk - 1], result.zeroed);
        --kk;
        cspn = -cspn;
        form.next_i();
        if (v == complex(0.0, 0.0)) {
            p = 1;
        } else if (p == 2) {
            break;
        } else {
            p = 2;
        }
    }
    if (q > n) q = n;

    // The lowest members: backward recurrence on the I terms.
    const int r = n - q;
    if (r == 0) return;
    continuation_backward_recurrence(rho, nu0, phi, r, c[0], c[1], level_i, cspn, scaling, values,
                                     result.zeroed, limits);
}

}  // namespace quorvane::detail
