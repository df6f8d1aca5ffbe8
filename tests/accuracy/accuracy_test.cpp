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

    // Evaluates one group (function, scaling) in a single elementwise module call.
    std::vector<Outcome> evaluate(const std::vector<const ReferenceValue*>& group) {
        const int n = static_cast<int>(group.size());
        Array code = scalar(code_of(group[0]->func));
        Array orders = quorvane::host::make_array(1, n, false);
        Array args = quorvane::host::make_array(1, n, true);
        vq_handle ho = orders.get(), ha = args.get();
        for (int k = 0; k < n; ++k) {
            VQGETPR(&ho)[k] = order_argument(*group[k]);
            VQGETPR(&ha)[k] = group[k]->z.real();
            VQGETPI(&ha)[k] = group[k]->z.imag();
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

}  // namespace
