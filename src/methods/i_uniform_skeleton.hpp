// i_uniform_skeleton: the loop the two large-order forms of I (IDebyeForm, IAiryForm)
// share, written once and parameterised by the form. I(ν + j − 1, z), j = 1..count, Re z >= 0,
// orders at or above large_order_bound: the two highest open members from the form's kernel,
// the lower ones by the backward recurrence I(μ − 1) = I(μ + 1) + (2μ/z)·I(μ) (DLMF 10.29.1),
// which is stable for I.
// Every directly computed member is guarded by the real part of its exponent; values near
// either limit are carried in one of three scaling ranges (times 1/tol, 1 or tol). A highest
// member that underflows is zeroed and counted, the pre-test strips the members above any
// further underflow, and the computation restarts with the new highest member
// (i_uniform_restart); once that order falls below large_order_bound the lowest members are
// left to the caller.
//
// The exponent of the leading term at order mu is root − log (plain) or root − log − Re b
// (scaled), b the argument at which the form expands (z, or its mirror image for the Airy-type
// form), split as
//   rest = −log + mu²/(b + root)   (= root − b − log, formed without cancellation)
// plus b (plain) or i·Im b (scaled), the part known exactly. The range decisions use its real
// part from the kernel; the value takes the exponent from the form, in double-double arithmetic
// and split in two, so that it carries no error of size (|mu| + |z|)·eps.
//
// A form is built as Form(z, order, scaling, tolerance) and provides, after
// expand(mu, exponent_only) has run its kernel for order mu:
//   base                    b;
//   log_term, root_term     the kernel's exponent parts at mu;
//   size_correction()       ln of the size the exponent leaves out (the prefactor, and for the
//                           Airy-type form the leading size of the scaled Airy function): it
//                           refines the range and the failure decisions only;
//   start_pass(open)        before the two highest of `open` open members are computed;
//   value(mu, high, low)    the member without its exponential, and that exponent split in two;
//   orient(v)               the member of the original problem from that of the form's one.
// result: zeroed highest members, or overflow; open: 0, or m > 0 when values[0..m-1] are left
// to the caller (their orders lie below large_order_bound).
// The loop's helpers, used by nothing else, stand before it as inline functions, each with
// its own note.
#pragma once

#include <algorithm>
#include <cmath>

#include "methods/i_methods.hpp"
#include "methods/uniform_methods.hpp"

namespace quorvane::detail {

// i_sequence_out_of_range: the check of a whole large-order I sequence on its lowest member,
// from the real part x of that member's leading exponent. Beyond exp_limit the sequence
// overflows (x > 0: result overflow, values untouched) or underflows as a whole (result
// zeroed = count, every member zero), since I grows with |x| the same way for all higher
// orders. Returns true in those two cases, false (result untouched) when the computation is to
// go on.
inline bool i_sequence_out_of_range(double x, int count, complex* values, SequenceResult& result,
                                    const Limits& limits) {
    if (!(std::fabs(x) > limits.exp_limit)) return false;
    if (x > 0.0) {
        result.outcome = Outcome::overflow;
    } else {
        result.zeroed = count;
        for (int j = 0; j < count; ++j) values[j] = complex(0.0, 0.0);
    }
    return true;
}

// i_backward_recurrence: the members 1..count−2 of a large-order I sequence at z from its two
// highest members by the backward recurrence I(μ − 1) = I(μ + 1) + (2μ/z)·I(μ) (DLMF 10.29.1),
// which is stable downward for I. s1, s2 are the members count and count − 1 as carried in
// scaling range `range` (see scale_ranges); values[q−1] receives the true value of member q.
// A carried value above the bound of its range moves the recurrence to the next range (at
// most range 3). No result code: the caller has checked the sequence on its lowest member.
inline void i_backward_recurrence(complex z, double order, int count, complex s1, complex s2,
                                  int range, complex* values, const Limits& limits) {
    const ScaleRanges sr = scale_ranges(limits);
    const complex rz = 2.0 / z;
    double f = sr.down[range];
    double b = sr.bound[range];
    for (int q = count - 2; q >= 1; --q) {
        const complex t = s2;
        s2 = s1 + (order + q) * rz * t;
        s1 = t;
        const complex c = s2 * f;
        values[q - 1] = c;
        if (range < 3 && std::max(std::fabs(c.real()), std::fabs(c.imag())) > b) {
            ++range;
            b = sr.bound[range];
            s1 = s1 * f * sr.up[range];
            s2 = c * sr.up[range];
            f = sr.down[range];
        }
    }
}

// i_uniform_restart: the step of the large-order I forms after their highest open member
// (member open_count) failed the range test with the exponent failing_exponent. A positive
// exponent is an overflow (result overflow). Otherwise that member underflows: it is zeroed
// and counted in result.zeroed, overflow_pretest strips and counts any further underflowing
// members above the remaining ones (or reports the overflow of the rest), and when the new
// highest open order lies below large_order_bound the open members values[0..open_count−1]
// are handed back through result.open.
// Returns true when the form is to run again on the open_count members still open; false when
// it is done (result then final).
inline bool i_uniform_restart(complex z, double order, Scaling scaling, double failing_exponent,
                              int& open_count, complex* values, SequenceResult& result,
                              const Limits& limits) {
    if (failing_exponent > 0.0) {
        result.outcome = Outcome::overflow;
        return false;
    }
    values[open_count - 1] = complex(0.0, 0.0);  // always the highest open member
    ++result.zeroed;
    --open_count;
    if (open_count == 0) return false;
    SequenceResult w;
    overflow_pretest(z, order, scaling, Family::i, open_count, values, w, limits);
    if (!w.ok()) {
        result.outcome = Outcome::overflow;
        return false;
    }
    open_count -= w.zeroed;
    result.zeroed += w.zeroed;
    if (open_count <= 0) return false;
    if (order + (open_count - 1) < limits.large_order_bound) {
        result.open = open_count;
        return false;
    }
    return true;
}

template <class Form>
void i_uniform_skeleton(complex z, double order, Scaling scaling, int count, complex* values,
                        SequenceResult& result, const Limits& limits) {
    const double exp_limit = limits.exp_limit;
    const double exp_limit_reduced = limits.exp_limit_reduced;
    result = SequenceResult{};
    if (count < 1) return;
    Form form(z, order, scaling, limits);
    int m = count;  // members still open: values[0..m-1]

    // Scaling ranges, indexed 1..3: near underflow, ordinary, near overflow.
    const ScaleRanges ranges = scale_ranges(limits);
    const double* up = ranges.up;
    const double* down = ranges.down;

    const complex b = form.base;
    auto exponent_rest = [&](double mu) {
        return -form.log_term + mu * (mu / (b + form.root_term));
    };
    auto exponent_real = [&](complex rest) {
        return scaling == Scaling::plain ? rest.real() + b.real() : rest.real();
    };

    // Check of the whole sequence on its lowest member. For a single member of order >= 1 that
    // member is also the first the pass below computes: the kernel then runs in full here, once,
    // and the pass takes its outputs as they are (the exponent parts are those of the
    // exponent-only run).
    const double mu0 = std::max(order, 1.0);
    bool expanded = count == 1 && mu0 == order;
    {
        form.expand(mu0, !expanded);
        const double x = exponent_real(exponent_rest(mu0));
        if (i_sequence_out_of_range(x, count, values, result, limits)) return;
    }

    // Each pass computes the two highest open members; a pass ends in a return or, after an
    // underflow of the highest open member, in a restart with fewer open members.
    for (int pass = 0; pass <= count; ++pass) {
        complex start[2];
        int r = 2;
        double failing_exponent = 0.0;
        bool failed = false;
        form.start_pass(m);
        const int direct = std::min(2, m);
        for (int i = 1; i <= direct; ++i) {
            const int p = m - i + 1;
            const double mu = order + (m - i);
            if (!expanded) form.expand(mu, false);
            expanded = false;
            const complex rest = exponent_rest(mu);
            double x = exponent_real(rest);
            if (std::fabs(x) > exp_limit) {
                failing_exponent = x;
                failed = true;
                break;
            }
            if (i == 1) r = 2;
            if (std::fabs(x) >= exp_limit_reduced) {
                // Refined estimate of the size; it decides the range and the failure only: the
                // value below carries those factors itself.
                x += form.size_correction();
                if (std::fabs(x) > exp_limit) {
                    failing_exponent = x;
                    failed = true;
                    break;
                }
                if (i == 1) r = x < 0.0 ? 1 : 3;
            }
            complex s_high, s_low;
            complex v = form.value(mu, s_high, s_low);
            const double e = std::exp(s_high.real()) * up[r];
            v = v * complex(e * std::cos(s_high.imag()), e * std::sin(s_high.imag())) *
                complex(1.0 + s_low.real(), s_low.imag());
            if (r == 1) {
                int flag = 0;
                underflow_check(v, flag, limits);
                if (flag != 0) {
                    failing_exponent = x;
                    failed = true;
                    break;
                }
            }
            v = form.orient(v);
            start[i - 1] = v;
            values[p - 1] = v * down[r];
        }

        if (!failed) {
            if (m <= 2) return;
            i_backward_recurrence(z, order, m, start[0], start[1], r, values, limits);
            return;
        }

        // A directly computed member overflows or underflows.
        if (!i_uniform_restart(z, order, scaling, failing_exponent, m, values, result, limits))
            return;
    }
}

}  // namespace quorvane::detail
