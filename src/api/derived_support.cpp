// Small shared pieces of the derived functions: the family signs of the derivative formulas,
// the order of flag severity, failure values, the per-call workspace and the real-axis clean-up.
#include <cmath>
#include <limits>

#include "api/derived.hpp"

namespace quorvane::derived {

// Values and flags travel as pairs through these helpers: severity ranks a flag, worse merges two
// by that rank, and failure_value gives the number shown beside a failed one. Workspace owns the
// storage such pairs are written to and must outlive the spans it hands out. exact_order_below
// tests the order of a lower neighbour, and real_axis cleans a finished value.
double sigma_lower(Family family) { return family == Family::k ? -1.0 : 1.0; }

double sigma_upper(Family family) {
    return (family == Family::i) ? 1.0 : -1.0;
}

namespace {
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
}  // namespace

Flag worse(Flag a, Flag b) { return severity(a) >= severity(b) ? a : b; }

bool unusable(Flag flag) {
    return flag == Flag::input_error || flag == Flag::overflow || flag == Flag::no_convergence;
}

complex failure_value(Flag flag) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (flag == Flag::overflow) return {std::numeric_limits<double>::infinity(), 0.0};
    return {nan, nan};
}

Workspace::Workspace(std::size_t count) : count_(count) {
    if (count <= inline_members) {
        values_ = inline_values_;
        flags_ = inline_flags_;
    } else {
        heap_values_.assign(count, complex());
        heap_flags_.assign(count, Flag::normal);
        values_ = heap_values_.data();
        flags_ = heap_flags_.data();
    }
}

bool exact_order_below(double nu) {
    const double s = nu - 1.0;
    const double bb = s - nu;
    // Recovers what rounding dropped from s: nu = 1e-20 gives s = −1, bb = −1 and error 1e-20,
    // hence false. Reassociating these operations, as fast-math may, would fold the error to 0.
    const double error = (nu - (s - bb)) + (-1.0 - bb);
    return error == 0.0;
}

complex real_axis(Family family, complex z, complex value, double order, int kind) {
    const bool hankel = family == Family::h1 || family == Family::h2;
    if (hankel || z.imag() != 0.0) return value;
    if (z.real() > 0.0 || std::isnan(z.real())) return {value.real(), 0.0};
    const bool integer_order = std::isfinite(order) && std::trunc(order) == order;
    // Y and K have a branch cut along the negative real axis, so for kind 0 they keep their
    // imaginary part there.
    const bool real_family = kind == 0 ? (family == Family::j || family == Family::i) : true;
    if (z.real() < 0.0 && integer_order && real_family) return {value.real(), 0.0};
    return value;
}

}  // namespace quorvane::derived
