// Accuracy over the whole plane: the reference sets (tests/data/accuracy.csv, scattered over
// the plane and all orders, and tests/data/accuracy_maps.csv, grids for the report's maps; both
// made by tools/refgen.py from tools/cases/) evaluated through the module, one elementwise call
// per set, function and scaling. Targets per function and scaling:
//  * flag-0 points whose true value is a normal double: envelope-relative error within the
//    target at >= 99.9 % of them, and no point worse than 1e-10. The target is 1e-13; for J
//    and I it is widened to 4·eps·(|nu| + |z| + |ln|f||) where that is larger: their large-|z|
//    forms, and the power series near the underflow limit, build f as exp(E) with exponents E
//    of that size (nu·ln(...), the phase z − nu·π/2, ln|f| itself), and rounding E once costs
//    about eps·|E|. (K, the Hankel functions, Y and the Airy functions carry such exponents in
//    double-double or with a remainder, as do the uniform expansions and, elsewhere, the power
//    series of I and J.) The report gives the share within 1e-13 too;
//  * no flag 1 or 5 where the true value is representable;
//  * flag 2 (overflow) only where the true plain value is within a few units of the natural
//    exponent of leaving the double range, and always beyond it; a value that underflows is
//    answered by 0 (or a value within the envelope error of it).
// With QUORVANE_ACCURACY_OUT set, every point's error and flag is written to that file (the
// accuracy report is made from it, so its figures are the ones measured here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/reference.hpp"
#include "gateway/module_fixture.hpp"

namespace {

using namespace gateway_test;
using quorvane::test::ReferenceValue;

int code_of(const std::string& func) {
    static const std::map<std::string, int> codes = {
        {"J", 74}, {"Y", 89}, {"I", 73}, {"K", 75}, {"H1", 72}, {"H2", 144},
        {"Ai", 65}, {"Aip", 65}, {"Bi", 66}, {"Bip", 66}};
    return codes.at(func);
}

double order_argument(const ReferenceValue& r) {
    if (r.func == "Ai" || r.func == "Bi") return 0.0;
    if (r.func == "Aip" || r.func == "Bip") return 1.0;
    return r.nu;
}

struct Outcome {
    const ReferenceValue* ref;
    cplx value;
    int flag;
    double error;
};

// log10 of the largest double and of the smallest normal double.
constexpr double log10_max = 308.25471555991675;
constexpr double log10_min = -307.6526555685888;
// The drivers refuse a value as overflowing from the leading term of its expansion: once that
// exponent passes exp_limit ~ 700.92 (8.9 below ln(max double)), and for K and the Hankel
// functions continued into the left half-plane from the pre-test's cruder bound, which was
// measured to refuse values down to about 1e292 (e^672). Allowed margin, in log10 units:
constexpr double overflow_margin = 17.0;
// Underflow: values down to ~1e-289 may be zeroed (rescaled bands of the recurrences).
constexpr double underflow_zero_allowed = -285.0;

// The per-point target (see the header comment).
double point_target(const ReferenceValue& r) {
    if (r.func != "J" && r.func != "I") return 1e-13;
    constexpr double eps = 2.220446049250313e-16;
    const double log_size = std::isfinite(r.log10abs) ? std::fabs(r.log10abs) * 2.302585092994046 : 0.0;
    return std::max(1e-13, 4.0 * eps * (std::fabs(r.nu) + std::abs(r.z) + log_size));
}

class AccuracyTest : public ModuleTest {
protected:
    static void SetUpTestSuite() {
        ModuleTest::SetUpTestSuite();
        reference_ = new std::vector<ReferenceValue>();
        for (const char* set : {"accuracy.csv", "accuracy_maps.csv"}) {
            for (ReferenceValue& r : quorvane::test::load_reference(set)) {
                reference_->push_back(r);
                set_of_.push_back(set);
            }
        }
    }
    static void TearDownTestSuite() {
        delete reference_;
        ModuleTest::TearDownTestSuite();
    }

    // Evaluates one group (function, scaling) in a single elementwise module call; with
    // real_argument, z goes in as a real array (every member's Im z must be 0), as a caller
    // with real data passes it.
    std::vector<Outcome> evaluate(const std::vector<const ReferenceValue*>& group,
                                  bool real_argument = false) {
        const int n = static_cast<int>(group.size());
        Array code = scalar(code_of(group[0]->func));
        Array orders = quorvane::host::make_array(1, n, false);
        Array args = quorvane::host::make_array(1, n, !real_argument);
        vq_handle ho = orders.get(), ha = args.get();
        for (int k = 0; k < n; ++k) {
            VQGETPR(&ho)[k] = order_argument(*group[k]);
            VQGETPR(&ha)[k] = group[k]->z.real();
            if (!real_argument) VQGETPI(&ha)[k] = group[k]->z.imag();
        }
        Array scaling = scalar(group[0]->scaled ? 1.0 : 0.0);
        CallOutcome out = call(2, {&code, &orders, &args, &scaling});
        std::vector<Outcome> result;
        if (out.failed) {
            ADD_FAILURE() << out.message;
            return result;
        }
        for (int k = 0; k < n; ++k) {
            const cplx v = value(out.outputs[0], k);
            result.push_back({group[k], v, static_cast<int>(real_value(out.outputs[1], k)),
                              quorvane::test::envelope_error(v, *group[k])});
        }
        return result;
    }

    static std::vector<ReferenceValue>* reference_;
    static std::vector<std::string> set_of_;  // the file each reference value came from
};

std::vector<ReferenceValue>* AccuracyTest::reference_ = nullptr;
std::vector<std::string> AccuracyTest::set_of_;

TEST_F(AccuracyTest, EveryFunctionMeetsItsTargets) {
    std::map<std::pair<std::string, bool>, std::vector<const ReferenceValue*>> groups;
    std::map<const ReferenceValue*, std::string> set_name;
    for (std::size_t k = 0; k < reference_->size(); ++k) {
        const ReferenceValue& r = (*reference_)[k];
        groups[{r.func, r.scaled}].push_back(&r);
        set_name[&r] = set_of_[k];
    }
    ASSERT_FALSE(groups.empty());

    std::FILE* dump = nullptr;
    if (const char* path = std::getenv("QUORVANE_ACCURACY_OUT")) {
        dump = std::fopen(path, "w");
        if (dump) std::fprintf(dump, "set,func,nu,zre,zim,scaled,flag,error,log10abs,counted,target\n");
    }

    for (const auto& [key, group] : groups) {
        const std::string name = key.first + (key.second ? " scaled" : " plain");
        std::vector<Outcome> outcomes = evaluate(group);
        std::vector<double> errors;
        int flags[6] = {};
        int worse_than_target = 0;
        for (const Outcome& o : outcomes) {
            const ReferenceValue& r = *o.ref;
            if (o.flag >= 0 && o.flag <= 5) ++flags[o.flag];
            // counted: the point enters the error distribution (flag 0, value representable).
            const bool counted = o.flag == 0 && quorvane::test::in_double_range(r) &&
                                 !(o.value == cplx(0.0, 0.0) && r.log10abs < underflow_zero_allowed);
            if (dump) {
                std::fprintf(dump, "%s,%s,%.17g,%.17g,%.17g,%d,%d,%.6g,%.6g,%d,%.6g\n",
                             set_name[&r].c_str(), r.func.c_str(), r.nu, r.z.real(), r.z.imag(),
                             r.scaled ? 1 : 0, o.flag, o.error, r.log10abs, counted ? 1 : 0,
                             point_target(r));
            }
            const bool representable = quorvane::test::in_double_range(r);
            if (representable && (o.flag == 1 || o.flag == 5)) {
                ADD_FAILURE() << name << ": flag " << o.flag << " for a representable value at "
                              << quorvane::test::describe(r);
            }
            if (o.flag == 2) {
                EXPECT_GT(r.log10abs, log10_max - overflow_margin)
                    << name << ": overflow flagged for |value| = 1e" << r.log10abs << " at "
                    << quorvane::test::describe(r);
                continue;
            }
            if (r.log10abs > log10_max && (o.flag == 0 || o.flag == 3)) {
                ADD_FAILURE() << name << ": value beyond the double range not flagged (flag "
                              << o.flag << ", got " << o.value << ") at " << quorvane::test::describe(r);
                continue;
            }
            if (o.flag != 0) continue;
            if (o.value == cplx(0.0, 0.0) && r.log10abs < underflow_zero_allowed) continue;
            if (r.log10abs < log10_min) {
                // True value underflows: the answer must be (close to) zero.
                EXPECT_LT(std::abs(o.value), 1e-300) << name << " at " << quorvane::test::describe(r);
                continue;
            }
            if (!representable) continue;
            errors.push_back(o.error);
            if (o.error > point_target(r)) ++worse_than_target;
            EXPECT_LE(o.error, 1e-10) << name << ": got " << o.value << " expected " << r.value
                                      << " at " << quorvane::test::describe(r);
        }
        std::sort(errors.begin(), errors.end());
        const std::size_t n = errors.size();
        const double median = n ? errors[n / 2] : 0.0;
        const double p999 = n ? errors[std::min(n - 1, static_cast<std::size_t>(0.999 * n))] : 0.0;
        const double worst = n ? errors.back() : 0.0;
        std::printf("%-12s %5zu checked  median %.2e  p99.9 %.2e  max %.2e  flags 0:%d 1:%d 2:%d 3:%d 4:%d 5:%d\n",
                    name.c_str(), n, median, p999, worst, flags[0], flags[1], flags[2], flags[3],
                    flags[4], flags[5]);
        EXPECT_LE(static_cast<double>(worse_than_target), 0.001 * static_cast<double>(n))
            << name << ": " << worse_than_target << " of " << n << " flag-0 points above their target";
    }
    if (dump) std::fclose(dump);
}

// ---------------------------------------------------------------------------- the real axis
// Real-axis tables (tests/data/real_*.csv, made by tools/refgen.py from tools/cases/real_*.py):
// J, Y, I, K at random orders 0 ... 100, at orders 0 and 1 and at integer orders 2 ... 100 for x
// from 1e-3 to 1e5, the turning-point band |x - nu| <= 3 nu^(1/3) and just past it, the zeros of
// J, Y (orders 0, 1 and four non-integer orders) and of Ai, Ai', Bi, Bi' with their neighbours a
// few units in the last place away, the Airy functions on both half-axes, scaled I, K and Airy
// values, and values near the bottom of the double range. x > 0, and x < 0 for J and I of
// integer order (real there) and, in a table of the negative half-axis, J and I of integer and
// random orders (complex at non-integer orders), I also scaled. One elementwise module call per
// table and function, the arguments passed as a real array.
//
// Error measure, in units of eps = 2^-52:
//  * the relative error |got - f| / |f|, except within the conditioning of a zero;
//  * there, the error relative to the function's local size: the envelope env of the table
//    (tools/refgen.py), which takes the value and the derivative together: for J
//    sqrt(J_nu^2 + J_nu+1^2) (J_nu+1 = nu/x J_nu - J_nu'), for Y the modulus sqrt(J^2 + Y^2),
//    for Ai sqrt(Ai^2 + Ai'^2/s^2) and for Ai' sqrt(Ai'^2 + x^2 Ai^2/s^2), s^2 = max(1, |x|)
//    (each capped by the modulus of the pair with Bi, Bi'), for Bi, Bi' that modulus. Where the
//    functions oscillate this is the amplitude of the oscillation, |f'| over the local
//    wavenumber at a zero.
//  A point is within the conditioning of a zero where env > 8 |f|: there f ~ env cos(phi), an
//  error delta of the phase phi moves f by about env·delta, and relative to |f| a phase right to
//  a single eps already costs (env / |f|) eps, more than the 8 eps goal below. Where a function
//  does not oscillate env is within a factor sqrt(2) of |f| and the measure is the relative
//  error.
// A row counts where the true value is a normal double of magnitude >= 1e-300 and the flag is 0
// or 3 (flag 3 is |x| > 3.3e4; on the real axis the argument is exact and it is measured alike).
// Flag 2 for a value within overflow_margin decades of the largest double is allowed, as in the
// whole-plane test, and counted apart; any other flag but 0 and 3 fails (subnormal values too).
// True values from 1e-300 down to the smallest normal double form a band of their own: how many
// come back 0, and the error of the others. A subnormal true value must come back within the
// smallest normal double of it (0 allowed).
// The test asserts today's levels (max and mean per table and function, zeros in the low band)
// with a small margin, so that a change losing accuracy here fails. The goal, 8 eps max and
// 2 eps mean, is printed beside them and not asserted. With QUORVANE_REAL_AXIS_OUT set, every
// row's measurements are written to that file (the accuracy report's real-axis section).

constexpr double eps = 0x1p-52;
constexpr double near_zero_ratio = 8.0;
constexpr double log10_low = -300.0;  // below: the low band
constexpr double smallest_normal = 0x1p-1022;
constexpr double goal_max = 8.0;
constexpr double goal_mean = 2.0;

struct RealTable {
    const char* file;
    const char* title;
};
constexpr RealTable real_tables[] = {
    {"real_random.csv", "random orders"},     {"real_orders01.csv", "orders 0 and 1"},
    {"real_integer.csv", "integer orders"},   {"real_turning.csv", "turning point"},
    {"real_zeros.csv", "zeros"},              {"real_airy.csv", "Airy"},
    {"real_scaled.csv", "scaled"},            {"real_underflow.csv", "near underflow"},
    {"real_airy_bands.csv", "Airy bands"},     {"real_airy_bands_scaled.csv", "Airy bands scaled"},
    {"real_order01_jy.csv", "order 0/1 pieces"},
    {"real_order01_bands.csv", "I K 0/1 bands"}, {"real_order01_bands_scaled.csv", "I K 0/1 scaled"},
    {"real_half_integer.csv", "half-integer"},
    {"real_large_order_ik.csv", "large orders I K"},
    {"real_large_order_ik_scaled.csv", "large orders I K scaled"},
    {"real_general.csv", "general orders by band"},
    {"real_general_scaled.csv", "general orders by band scaled"},
    {"real_negative.csv", "negative axis"},
    {"real_negative_scaled.csv", "negative axis scaled"},
    {"real_moderate_jy.csv", "J and Y moderate orders"},
    {"real_large_order_jy.csv", "J Y large orders"},
};
constexpr const char* real_funcs[] = {"J", "Y", "I", "K", "Ai", "Aip", "Bi", "Bip"};

// Today's levels per table and function, with margin: max and mean eps of the counted rows, and
// in the low band the number of values that come back 0 and the largest error of the others.
struct RealAxisLevel {
    const char* file;
    const char* func;
    double max_eps;
    double mean_eps;
    int low_zeros;
    double low_max_eps;
};
constexpr RealAxisLevel real_axis_levels[] = {
    // From /usr/bin/python3 tools/accuracy_report.py --levels: the figures measured when the
    // table was last changed, with a margin. Lower them as the accuracy improves.
    {"real_random.csv", "J", 4.7, 0.75, 0, 0},
    {"real_random.csv", "Y", 4.8, 0.79, 0, 0},
    {"real_random.csv", "I", 5.2, 0.91, 0, 0},
    {"real_random.csv", "K", 5.9, 0.73, 0, 0},
    {"real_orders01.csv", "J", 2.4, 0.4, 0, 0},
    {"real_orders01.csv", "Y", 4.6, 0.55, 0, 0},
    {"real_orders01.csv", "I", 3.7, 0.63, 0, 0},
    {"real_orders01.csv", "K", 4.3, 0.7, 0, 0},
    {"real_integer.csv", "J", 5.3, 0.78, 0, 0},
    {"real_integer.csv", "Y", 4.1, 0.79, 0, 0},
    {"real_integer.csv", "I", 4.8, 0.91, 0, 0},
    {"real_integer.csv", "K", 4.4, 0.72, 0, 0},
    {"real_turning.csv", "J", 5.1, 0.81, 0, 0},
    {"real_turning.csv", "Y", 6.1, 0.82, 0, 0},
    {"real_turning.csv", "I", 5, 0.89, 0, 0},
    {"real_turning.csv", "K", 4.1, 0.59, 0, 0},
    {"real_zeros.csv", "J", 3.0, 0.1, 0, 0},
    {"real_zeros.csv", "Y", 3.1, 0.1, 0, 0},
    {"real_zeros.csv", "Ai", 2.1, 0.26, 0, 0},
    {"real_zeros.csv", "Aip", 2.2, 0.26, 0, 0},
    {"real_zeros.csv", "Bi", 2.1, 0.26, 0, 0},
    {"real_zeros.csv", "Bip", 2.1, 0.26, 0, 0},
    {"real_airy.csv", "Ai", 3.7, 0.65, 0, 0},
    {"real_airy.csv", "Aip", 4.5, 0.78, 0, 0},
    {"real_airy.csv", "Bi", 4.1, 0.71, 0, 0},
    {"real_airy.csv", "Bip", 3.8, 0.67, 0, 0},
    {"real_scaled.csv", "I", 4.9, 0.83, 0, 0},
    {"real_scaled.csv", "K", 5.2, 0.84, 0, 0},
    {"real_scaled.csv", "Ai", 3.7, 0.7, 0, 0},
    {"real_scaled.csv", "Aip", 4, 0.76, 0, 0},
    {"real_scaled.csv", "Bi", 3.9, 0.73, 0, 0},
    {"real_scaled.csv", "Bip", 3.8, 0.77, 0, 0},
    {"real_order01_jy.csv", "J", 2.4, 0.23, 0, 0},
    {"real_order01_jy.csv", "Y", 3.1, 0.26, 0, 0},
    {"real_underflow.csv", "J", 3.7, 0.76, 0, 3.1},
    {"real_underflow.csv", "I", 3.9, 0.67, 0, 3.2},
    {"real_underflow.csv", "K", 3, 0.75, 0, 3.7},
    {"real_underflow.csv", "Ai", 2.8, 0.7, 0, 2.9},
    {"real_underflow.csv", "Aip", 3.1, 0.73, 0, 3.4},
    {"real_airy_bands.csv", "Ai", 4.3, 0.65, 0, 0},
    {"real_airy_bands.csv", "Aip", 4.8, 0.63, 0, 0},
    {"real_airy_bands.csv", "Bi", 4.4, 0.63, 0, 0},
    {"real_airy_bands.csv", "Bip", 4, 0.59, 0, 0},
    {"real_airy_bands_scaled.csv", "Ai", 4.2, 0.76, 0, 0},
    {"real_airy_bands_scaled.csv", "Aip", 4.3, 0.78, 0, 0},
    {"real_airy_bands_scaled.csv", "Bi", 4.5, 0.74, 0, 0},
    {"real_airy_bands_scaled.csv", "Bip", 4, 0.69, 0, 0},
    {"real_order01_bands.csv", "I", 3.6, 0.68, 0, 2},
    {"real_order01_bands.csv", "K", 3.7, 0.6, 0, 3.6},
    {"real_order01_bands_scaled.csv", "I", 3.4, 0.61, 0, 2},
    {"real_order01_bands_scaled.csv", "K", 3.7, 0.69, 0, 0},
    {"real_half_integer.csv", "J", 3, 0.31, 0, 0},
    {"real_half_integer.csv", "Y", 3, 0.31, 0, 0},
    {"real_half_integer.csv", "I", 3.3, 0.6, 0, 0},
    {"real_half_integer.csv", "K", 5.1, 0.76, 0, 3},
    {"real_large_order_ik.csv", "I", 5.2, 0.85, 0, 0},
    {"real_large_order_ik.csv", "K", 4.4, 0.64, 0, 0},
    {"real_large_order_ik_scaled.csv", "I", 5, 0.78, 0, 0},
    {"real_large_order_ik_scaled.csv", "K", 5.1, 0.77, 0, 0},
    {"real_general.csv", "I", 4.4, 0.92, 0, 0},
    {"real_general.csv", "J", 4.3, 0.74, 0, 0},
    {"real_general.csv", "K", 5.6, 0.96, 0, 0},
    {"real_general.csv", "Y", 9.9, 0.86, 0, 0},
    {"real_general_scaled.csv", "I", 4.8, 0.91, 0, 0},
    {"real_general_scaled.csv", "K", 5.6, 0.92, 0, 0},
    {"real_negative.csv", "J", 4.6, 0.87, 0, 0},
    {"real_negative.csv", "I", 5.1, 0.95, 0, 0},
    {"real_negative_scaled.csv", "I", 4.4, 1.1, 0, 0},
    {"real_moderate_jy.csv", "J", 5, 0.81, 0, 0},
    {"real_moderate_jy.csv", "Y", 5.8, 0.75, 0, 0},
    {"real_large_order_jy.csv", "J", 5.4, 0.72, 0, 2.7},
    {"real_large_order_jy.csv", "Y", 4.6, 0.72, 0, 0},
};

// The true value's place in the double range.
enum class Band { normal, low, subnormal, outside };

Band band_of(const ReferenceValue& r) {
    if (!std::isfinite(r.value.real()) || !std::isfinite(r.value.imag()) || !std::isfinite(r.env) ||
        r.log10abs >= log10_max) {
        return Band::outside;
    }
    if (r.log10abs >= log10_low) return Band::normal;
    return r.log10abs > log10_min ? Band::low : Band::subnormal;
}

const char* band_name(Band b) {
    switch (b) {
        case Band::normal: return "normal";
        case Band::low: return "low";
        case Band::subnormal: return "subnormal";
        default: return "outside";
    }
}

struct RealAxisRow {
    const ReferenceValue* ref;
    cplx value;
    int flag;
    Band band;
    bool near_zero;
    double relative;  // eps
    double envelope;  // eps
    double measure;   // eps: envelope near a zero, relative elsewhere
};

double finite_or_inf(double e) { return std::isnan(e) ? std::numeric_limits<double>::infinity() : e; }

RealAxisRow measure_real_axis(const Outcome& o) {
    const ReferenceValue& r = *o.ref;
    const double size = std::abs(r.value);
    RealAxisRow row{&r, o.value, o.flag, band_of(r), r.env > near_zero_ratio * size, 0.0, 0.0, 0.0};
    if (o.value != r.value) {
        row.relative = finite_or_inf(std::abs(o.value - r.value) / size / eps);
        if (!std::isfinite(o.value.real()) || !std::isfinite(o.value.imag())) {
            row.relative = std::numeric_limits<double>::infinity();
        }
    }
    row.envelope = finite_or_inf(o.error / eps);
    row.measure = row.near_zero ? row.envelope : row.relative;
    return row;
}

struct RealAxisStats {
    int rows = 0, counted = 0, near_zero = 0, flag2 = 0, flag3 = 0;
    double max = 0.0, sum = 0.0, envelope_max = 0.0, envelope_sum = 0.0;
    const RealAxisRow* worst = nullptr;
    int low = 0, low_zeros = 0, low_nonzero = 0;
    double low_max = 0.0, low_sum = 0.0;
    const RealAxisRow* low_worst = nullptr;
    int subnormal = 0, subnormal_zeros = 0;

    double mean() const { return counted ? sum / counted : 0.0; }
    double envelope_mean() const { return counted ? envelope_sum / counted : 0.0; }
    double low_mean() const { return low_nonzero ? low_sum / low_nonzero : 0.0; }
};

std::string describe_row(const RealAxisRow* row) {
    if (row == nullptr) return "-";
    char text[200];
    std::snprintf(text, sizeof text, "%s(%.17g, %.17g)%s flag %d: rel %.3g eps, env %.3g eps",
                  row->ref->func.c_str(), row->ref->nu, row->ref->z.real(),
                  row->ref->scaled ? " scaled" : "", row->flag, row->relative, row->envelope);
    return text;
}

TEST_F(AccuracyTest, RealAxisTablesKeepTheirLevels) {
    std::FILE* dump = nullptr;
    if (const char* path = std::getenv("QUORVANE_REAL_AXIS_OUT")) {
        dump = std::fopen(path, "w");
        if (dump) {
            std::fprintf(dump, "table,title,func,nu,x,scaled,flag,band,near_zero,relative,envelope,measure,"
                               "got_re,got_im,re,im,log10abs\n");
        }
    }
    for (const RealTable& table : real_tables) {
        const std::vector<ReferenceValue> reference = quorvane::test::load_reference(table.file);
        ASSERT_FALSE(reference.empty()) << table.file;
        for (const char* func : real_funcs) {
            std::vector<const ReferenceValue*> group;
            for (const ReferenceValue& r : reference) {
                if (r.func != func) continue;
                ASSERT_EQ(r.z.imag(), 0.0) << "not on the real axis: " << quorvane::test::describe(r);
                group.push_back(&r);
            }
            if (group.empty()) continue;
            const std::string name = std::string(table.title) + " " + func;
            std::vector<RealAxisRow> rows;
            for (const Outcome& o : evaluate(group, true)) rows.push_back(measure_real_axis(o));
            ASSERT_EQ(rows.size(), group.size()) << name;

            RealAxisStats s;
            for (const RealAxisRow& row : rows) {
                const ReferenceValue& r = *row.ref;
                ++s.rows;
                if (dump) {
                    std::fprintf(dump, "%s,%s,%s,%.17g,%.17g,%d,%d,%s,%d,%.6g,%.6g,%.6g,%.17g,%.17g,%.17g,%.17g,%.10g\n",
                                 table.file, table.title, func, r.nu, r.z.real(), r.scaled ? 1 : 0, row.flag,
                                 band_name(row.band), row.near_zero ? 1 : 0, row.relative, row.envelope,
                                 row.measure, row.value.real(), row.value.imag(), r.value.real(),
                                 r.value.imag(), r.log10abs);
                }
                if (row.band == Band::outside) continue;
                if (row.flag == 2 && r.log10abs > log10_max - overflow_margin) {
                    // Refused from the leading term near the top of the range, as the whole-plane
                    // test allows; counted apart.
                    ++s.flag2;
                    continue;
                }
                const bool measured = row.flag == 0 || row.flag == 3;
                EXPECT_TRUE(measured) << name << ": flag " << row.flag << " for a value within the double range at "
                    << quorvane::test::describe(r);
                if (!measured) continue;
                if (row.band == Band::subnormal) {
                    ++s.subnormal;
                    if (row.value == cplx(0.0, 0.0)) ++s.subnormal_zeros;
                    EXPECT_LE(std::abs(row.value - r.value), smallest_normal)
                        << name << ": got " << row.value << " at " << quorvane::test::describe(r);
                    continue;
                }
                if (row.band == Band::low) {
                    ++s.low;
                    if (row.value == cplx(0.0, 0.0)) {
                        ++s.low_zeros;
                        std::printf("  %s: %s comes back 0 with flag %d (true 1e%.2f)\n", name.c_str(),
                                    quorvane::test::describe(r).c_str(), row.flag, r.log10abs);
                        continue;
                    }
                    ++s.low_nonzero;
                    s.low_sum += row.measure;
                    if (!s.low_worst || row.measure > s.low_max) {
                        s.low_max = row.measure;
                        s.low_worst = &row;
                    }
                    continue;
                }
                ++s.counted;
                if (row.near_zero) ++s.near_zero;
                if (row.flag == 3) ++s.flag3;
                s.sum += row.measure;
                s.envelope_sum += row.envelope;
                s.envelope_max = std::max(s.envelope_max, row.envelope);
                if (!s.worst || row.measure > s.max) {
                    s.max = row.measure;
                    s.worst = &row;
                }
            }
            const bool goal = s.max <= goal_max && s.mean() <= goal_mean;
            std::printf("%-22s %5d rows %5d counted (%4d near a zero, %3d flag 3; %d flag 2 near the top)"
                        "  max %8.3g  mean %6.3g eps  [goal 8/2: %s]  envelope max %7.3g mean %6.3g  worst %s\n",
                        name.c_str(), s.rows, s.counted, s.near_zero, s.flag3, s.flag2, s.max, s.mean(),
                        goal ? "met" : "not met", s.envelope_max, s.envelope_mean(),
                        describe_row(s.worst).c_str());
            if (s.low || s.subnormal) {
                std::printf("%-22s low band 1e-300...smallest normal: %d rows, %d come back 0, others max %.3g"
                            " mean %.3g eps (worst %s); subnormal: %d rows, %d come back 0\n",
                            "", s.low, s.low_zeros, s.low_max, s.low_mean(),
                            describe_row(s.low_worst).c_str(), s.subnormal, s.subnormal_zeros);
            }

            const RealAxisLevel* level = nullptr;
            for (const RealAxisLevel& l : real_axis_levels) {
                if (table.file == std::string(l.file) && std::string(func) == l.func) level = &l;
            }
            if (!level) {
                ADD_FAILURE() << name << ": no level recorded for this table and function";
                continue;
            }
            EXPECT_LE(s.max, level->max_eps) << name << ": worst " << describe_row(s.worst);
            EXPECT_LE(s.mean(), level->mean_eps) << name;
            EXPECT_LE(s.low_zeros, level->low_zeros) << name << ": values of the low band that come back 0";
            EXPECT_LE(s.low_max, level->low_max_eps) << name << ": worst " << describe_row(s.low_worst);
        }
    }
    if (dump) std::fclose(dump);
}

}  // namespace
