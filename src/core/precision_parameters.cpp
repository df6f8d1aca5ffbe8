// precision_parameters: the limits every driver passes down, derived from the machine
// constants once per process (function-local static: thread-safe initialisation). They depend
// on nothing else, so computing them once gives the same values as computing them per call.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/core.hpp"

namespace quorvane::detail {

namespace {
PrecisionParameters derive() {
    PrecisionParameters p{};
    p.tolerance = std::max(machine_real(4), 1.0e-18);
    const double r1m5 = machine_real(5);
    const int k = std::min(std::abs(machine_int(15)), std::abs(machine_int(16)));
    p.exp_limit = 2.303 * (k * r1m5 - 3.0);
    const double a = r1m5 * (machine_int(14) - 1);
    p.digits = std::min(a, 18.0);
    p.exp_limit_reduced = p.exp_limit + std::max(-2.303 * a, -41.45);
    p.large_z_bound = 1.2 * p.digits + 3.0;
    p.large_order_bound = 10.0 + 6.0 * (p.digits - 3.0);
    p.total_loss_bound = std::min(0.5 / p.tolerance, 0.5 * machine_int(9));
    p.partial_loss_bound = std::sqrt(p.total_loss_bound);
    p.underflow_limit = 1000.0 * machine_real(1);
    p.rescale_threshold = machine_real(1) * (1.0 / p.tolerance) * 1000.0;
    p.airy_total_loss_bound = std::pow(p.total_loss_bound, 0.6666666666666666);
    p.airy_partial_loss_bound = std::sqrt(p.airy_total_loss_bound);
    return p;
}
}  // namespace

const PrecisionParameters& precision_parameters() {
    static const PrecisionParameters parameters = derive();
    return parameters;
}

}  // namespace quorvane::detail
