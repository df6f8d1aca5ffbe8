// sequence_sweep: random sequences of consecutive orders through the public C++ API, compared
// member by member with single calls at each member's order. A member must carry the flag its
// own order gives, and a value within the accuracy targets of the single call.
//
//   sequence_sweep [--sequences N] [--seed S] [--members M] [--show K] [--long]
//
// Each sequence draws a Bessel or Hankel function (J Y I K H1 H2), a scaling, 1..M members (64), a
// first order in [-2500, 2500] (uniform reals, integers, half-odd integers, small orders, orders
// whose sequence crosses 0, orders near |z|) and z with |z| log-uniform down to 1e-306 and up to
// 1e4 over the whole plane (also the real and imaginary axes). The generator is splitmix64, so a
// seed gives the same sequences everywhere.
//
// Checks per member (member value s from the sequence, v from the single call):
//   - flags identical, except near the top of the double range (|value| > 1e280), where the
//     single call's overflow test keeps a margin and is not monotone in the order: there a
//     member may be finite where its single call refuses it, or the reverse (counted);
//   - flags 1, 2, 5: the same special value (NaN, +inf + 0i);
//   - flags 0 and 3: |s - v| / env within twice the accuracy target of a single value (both
//     carry their own error): 1e-13, for J and I max(1e-13, 4 eps (|nu| + |z| + |ln|v||)).
//     env = |v| for K, H1, H2; for J, Y and I the local modulus sqrt(|v_nu|^2 + |v_nu+1|^2)
//     (so a member next to a zero is measured against the size of the oscillation). Members
//     whose env lies below 1e-280 (the underflow band, where values may be zeroed) are counted,
//     not measured.
//   - flag 4: values without significance, not compared.
// Prints the figures (flag agreement, error quantiles per function and flag, worst members) and
// exits 1 on any flag mismatch or special-value mismatch, on more than 0.1 % of the measured
// members beyond twice the target, or on any member beyond 1e-10 (the rule of the accuracy
// test for single values).
// --long adds a timed 10^6-member J sequence from order 0 at 20 + i (flags by member range).
#include <quorvane/quorvane.hpp>

#include "splitmix64.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using cplx = std::complex<double>;
using quorvane::Flag;
using quorvane::Scaling;

using quorvane_tools::Generator;

constexpr const char* names[] = {"J", "Y", "I", "K", "H1", "H2"};
constexpr int function_count = 6;

cplx single(int f, double nu, cplx z, Scaling s, Flag* flag) {
    switch (f) {
        case 0: return quorvane::besselj(nu, z, s, flag);
        case 1: return quorvane::bessely(nu, z, s, flag);
        case 2: return quorvane::besseli(nu, z, s, flag);
        case 3: return quorvane::besselk(nu, z, s, flag);
        case 4: return quorvane::hankel1(nu, z, s, flag);
        default: return quorvane::hankel2(nu, z, s, flag);
    }
}

Flag sequence(int f, double nu, cplx z, std::span<cplx> out, Scaling s, std::span<Flag> flags) {
    switch (f) {
        case 0: return quorvane::besselj(nu, z, out, s, flags);
        case 1: return quorvane::bessely(nu, z, out, s, flags);
        case 2: return quorvane::besseli(nu, z, out, s, flags);
        case 3: return quorvane::besselk(nu, z, out, s, flags);
        case 4: return quorvane::hankel1(nu, z, out, s, flags);
        default: return quorvane::hankel2(nu, z, out, s, flags);
    }
}

struct Draw {
    int function;
    Scaling scaling;
    int count;
    double nu;
    cplx z;
};

Draw draw(Generator& g, int max_members) {
    Draw d{};
    d.function = static_cast<int>(g.integer(0, function_count - 1));
    d.scaling = g.integer(0, 1) == 0 ? Scaling::plain : Scaling::scaled;
    d.count = static_cast<int>(g.integer(1, max_members));
    // |z|: the whole range, the ordinary range, or near the order (turning points).
    double r = 0.0;
    const int radius_kind = static_cast<int>(g.integer(0, 9));
    if (radius_kind < 4) {
        r = g.log_uniform(1e-306, 1e4);
    } else if (radius_kind < 8) {
        r = g.log_uniform(1e-3, 1e4);
    }
    // Order: uniform reals, integers, half-odd integers, small, crossing 0, near |z|.
    const int order_kind = static_cast<int>(g.integer(0, 9));
    switch (order_kind) {
        case 0:
        case 1: d.nu = g.uniform(-2500.0, 2500.0); break;
        case 2: d.nu = static_cast<double>(g.integer(-2500, 2500)); break;
        case 3: d.nu = static_cast<double>(g.integer(-2500, 2499)) + 0.5; break;
        case 4:
        case 5: d.nu = g.uniform(0.0, 10.0); break;
        case 6: d.nu = g.uniform(-70.0, 5.0); break;
        case 7: d.nu = static_cast<double>(g.integer(-70, 5)); break;
        default: d.nu = g.uniform(0.0, 2500.0); break;
    }
    if (radius_kind >= 8) r = std::max(1e-3, std::fabs(d.nu) * g.uniform(0.5, 2.0));
    r = std::min(r, 1e4);
    // Angle: the whole plane, the real axis (either side), the imaginary axis.
    const int angle_kind = static_cast<int>(g.integer(0, 19));
    constexpr double pi = 3.141592653589793;
    if (angle_kind < 16) {
        const double theta = g.uniform(-pi, pi);
        d.z = cplx(r * std::cos(theta), r * std::sin(theta));
    } else if (angle_kind == 16) {
        d.z = cplx(r, 0.0);
    } else if (angle_kind == 17) {
        d.z = cplx(-r, g.integer(0, 1) == 0 ? 0.0 : -0.0);
    } else {
        d.z = cplx(0.0, g.integer(0, 1) == 0 ? r : -r);
    }
    return d;
}

double target(int f, double nu, cplx z, cplx v) {
    if (f != 0 && f != 2) return 1e-13;
    constexpr double eps = 2.220446049250313e-16;
    const double log_size = std::abs(v) > 0.0 ? std::fabs(std::log(std::abs(v))) : 0.0;
    return std::max(1e-13, 4.0 * eps * (std::fabs(nu) + std::abs(z) + log_size));
}

bool is_nan(cplx v) { return std::isnan(v.real()) || std::isnan(v.imag()); }

double quantile(std::vector<double>& v, double q) {
    if (v.empty()) return 0.0;
    const std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1)));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

struct Worst {
    double ratio = 0.0;  // error / target
    double error = 0.0;
    std::string where;
};

std::string describe(const Draw& d, int member) {
    char text[256];
    std::snprintf(text, sizeof text, "%s nu=%.17g+%d (of %d) z=%.17g%+.17gi %s", names[d.function],
                  d.nu, member, d.count, d.z.real(), d.z.imag(),
                  d.scaling == Scaling::scaled ? "scaled" : "plain");
    return text;
}

void long_sequence() {
    constexpr int n = 1000000;
    std::vector<cplx> out(n);
    std::vector<Flag> flags(n);
    const auto t0 = std::chrono::steady_clock::now();
    quorvane::besselj(0.0, cplx(20.0, 1.0), out, Scaling::plain, flags);
    const auto t1 = std::chrono::steady_clock::now();
    std::map<int, std::pair<int, int>> ranges;  // flag -> first, last member
    for (int k = 0; k < n; ++k) {
        auto it = ranges.find(static_cast<int>(flags[k]));
        if (it == ranges.end()) {
            ranges[static_cast<int>(flags[k])] = {k, k};
        } else {
            it->second.second = k;
        }
    }
    std::printf("J(0..%d, 20+i): %.3f s;", n - 1, std::chrono::duration<double>(t1 - t0).count());
    for (const auto& [flag, range] : ranges)
        std::printf(" flag %d on members %d..%d;", flag, range.first, range.second);
    Flag f10, f11;
    quorvane::besselj(10.0, cplx(20.0, 1.0), Scaling::plain, &f10);
    quorvane::besselj(40000.0, cplx(20.0, 1.0), Scaling::plain, &f11);
    std::printf(" single calls: J10 flag %d, J40000 flag %d\n", static_cast<int>(f10),
                static_cast<int>(f11));
}

}  // namespace

int main(int argc, char** argv) {
    long sequences = 100000;
    std::uint64_t seed = 20261224;
    int show = 10;
    bool run_long = false;
    int max_members = 64;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sequences") == 0 && i + 1 < argc) {
            sequences = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--show") == 0 && i + 1 < argc) {
            show = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--members") == 0 && i + 1 < argc) {
            max_members = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--long") == 0) {
            run_long = true;
        } else {
            std::fprintf(stderr,
                         "usage: sequence_sweep [--sequences N] [--seed S] [--members M] "
                         "[--show K] [--long]\n");
            return 2;
        }
    }

    Generator g(seed);
    long members = 0;
    long flag_mismatches = 0;
    long special_mismatches = 0;
    long beyond = 0;
    long underflow_band = 0;
    long returned_mismatch = 0;
    long near_limit = 0;
    long near_limit_refused = 0;
    std::vector<std::string> near_limit_cases;
    std::map<std::pair<int, int>, long> mismatch_pairs;  // (sequence flag, single flag)
    std::map<int, long> flag_counts;
    std::vector<double> errors[function_count][2];  // per function, flag 0 / flag 3
    Worst worst[function_count];
    std::vector<std::string> failures;
    double sequence_seconds = 0.0;
    double single_seconds = 0.0;

    std::vector<cplx> out(max_members);
    std::vector<Flag> flags(max_members);
    std::vector<cplx> singles(max_members + 1);
    std::vector<Flag> single_flags(max_members + 1);
    for (long n = 0; n < sequences; ++n) {
        const Draw d = draw(g, max_members);
        std::span<cplx> o(out.data(), static_cast<std::size_t>(d.count));
        std::span<Flag> fl(flags.data(), static_cast<std::size_t>(d.count));
        const auto t0 = std::chrono::steady_clock::now();
        const Flag returned = sequence(d.function, d.nu, d.z, o, d.scaling, fl);
        const auto t1 = std::chrono::steady_clock::now();
        for (int k = 0; k < d.count; ++k)
            singles[k] = single(d.function, d.nu + k, d.z, d.scaling, &single_flags[k]);
        const auto t2 = std::chrono::steady_clock::now();
        singles[d.count] =
            single(d.function, d.nu + d.count, d.z, d.scaling, &single_flags[d.count]);
        sequence_seconds += std::chrono::duration<double>(t1 - t0).count();
        single_seconds += std::chrono::duration<double>(t2 - t1).count();
        if (returned != fl[0]) ++returned_mismatch;

        for (int k = 0; k < d.count; ++k) {
            ++members;
            const int fs = static_cast<int>(fl[k]);
            const int fv = static_cast<int>(single_flags[k]);
            ++flag_counts[fv];
            const cplx s = o[k];
            const cplx v = singles[k];
            const bool sequence_finite_near_limit =
                fs == 0 && fv == 2 && std::isfinite(std::abs(s)) && std::abs(s) > 1e280;
            const bool single_finite_near_limit =
                fs == 2 && fv == 0 && std::isfinite(std::abs(v)) && std::abs(v) > 1e280;
            if (sequence_finite_near_limit || single_finite_near_limit) {
                // A value near the top of the double range: the overflow test of a single
                // call keeps a margin below the largest double and is not monotone in the
                // order there (it may refuse 1e299 at one order and admit 1e301 at the next),
                // so the member of a sequence may get the other answer. Both are allowed for
                // single values too; counted, not failed.
                ++(sequence_finite_near_limit ? near_limit : near_limit_refused);
                if (static_cast<int>(near_limit_cases.size()) < show)
                    near_limit_cases.push_back(describe(d, k));
                continue;
            }
            if (fs != fv) {
                ++flag_mismatches;
                ++mismatch_pairs[{fs, fv}];
                if (static_cast<int>(failures.size()) < show)
                    failures.push_back("flag " + std::to_string(fs) + " vs single " +
                                       std::to_string(fv) + ": " + describe(d, k));
                continue;
            }
            if (fv == 1 || fv == 5 || fv == 2) {
                const bool same = fv == 2 ? (s == cplx(INFINITY, 0.0) && v == s)
                                          : (is_nan(s) && is_nan(v));
                if (!same) {
                    ++special_mismatches;
                    if (static_cast<int>(failures.size()) < show)
                        failures.push_back("special value differs: " + describe(d, k));
                }
                continue;
            }
            if (fv == 4) continue;
            double env = std::abs(v);
            if (d.function <= 2) {
                const double next = single_flags[k + 1] == Flag::normal ||
                                            single_flags[k + 1] == Flag::partial_loss
                                        ? std::abs(singles[k + 1])
                                        : 0.0;
                env = std::hypot(env, std::isfinite(next) ? next : 0.0);
            }
            if (!(env >= 1e-280) || !std::isfinite(env)) {
                // Underflow band (values may be zeroed there), or a special value at z = 0.
                if (!(s == v || (is_nan(s) && is_nan(v)))) ++underflow_band;
                continue;
            }
            const double error = std::abs(s - v) / env;
            errors[d.function][fv == 3 ? 1 : 0].push_back(error);
            const double t = target(d.function, d.nu + k, d.z, v);
            const double ratio = error / t;
            if (ratio > worst[d.function].ratio) {
                worst[d.function] = {ratio, error, describe(d, k)};
            }
            if (!(error <= 2.0 * t)) {
                ++beyond;
                if (static_cast<int>(failures.size()) < show) {
                    char text[64];
                    std::snprintf(text, sizeof text, "error %.3g (target %.3g): ", error, t);
                    failures.push_back(text + describe(d, k));
                }
            }
        }
    }

    std::printf("sequences %ld, members %ld (seed %llu)\n", sequences, members,
                static_cast<unsigned long long>(seed));
    std::printf("single-call flags:");
    for (const auto& [flag, n] : flag_counts) std::printf(" %d: %ld", flag, n);
    std::printf("\nflag mismatches %ld", flag_mismatches);
    for (const auto& [pair, n] : mismatch_pairs)
        std::printf("  [sequence %d, single %d]: %ld", pair.first, pair.second, n);
    std::printf("\nnear the overflow limit (|value| > 1e280): finite members whose single call "
                "refuses them %ld, refused members whose single call is finite %ld\n",
                near_limit, near_limit_refused);
    for (const std::string& c : near_limit_cases) std::printf("  near the limit: %s\n", c.c_str());
    std::printf("special-value mismatches %ld; returned flag != first member's %ld\n",
                special_mismatches, returned_mismatch);
    std::printf("values beyond twice the target %ld; underflow-band members differing %ld\n",
                beyond, underflow_band);
    std::printf("|sequence - single| / env     flag 0: median      99.9%%        max"
                "   | flag 3: n, max\n");
    for (int f = 0; f < function_count; ++f) {
        std::vector<double>& e0 = errors[f][0];
        std::vector<double>& e3 = errors[f][1];
        const double max0 = e0.empty() ? 0.0 : *std::max_element(e0.begin(), e0.end());
        const double max3 = e3.empty() ? 0.0 : *std::max_element(e3.begin(), e3.end());
        std::printf("  %-3s %8zu members          %9.2e  %9.2e  %9.2e   | %zu, %.2e\n", names[f],
                    e0.size(), quantile(e0, 0.5), quantile(e0, 0.999), max0, e3.size(), max3);
    }
    for (int f = 0; f < function_count; ++f)
        if (worst[f].ratio > 0.0)
            std::printf("  worst %s: %.3g of the target (%.3g) at %s\n", names[f], worst[f].ratio,
                        worst[f].error, worst[f].where.c_str());
    std::printf("time: sequences %.3f s, one single call per member %.3f s\n", sequence_seconds,
                single_seconds);
    for (const std::string& f : failures) std::printf("FAIL %s\n", f.c_str());
    if (run_long) long_sequence();
    long measured = 0;
    double largest = 0.0;
    for (int f = 0; f < function_count; ++f) {
        for (const auto& e : errors[f]) {
            measured += static_cast<long>(e.size());
            for (double x : e) largest = std::max(largest, x);
        }
    }
    std::printf("measured %ld members: %.4f %% beyond twice the target, largest %.3g\n", measured,
                measured > 0 ? 100.0 * static_cast<double>(beyond) / static_cast<double>(measured)
                             : 0.0,
                largest);
    const bool values_ok = static_cast<double>(beyond) <= 0.001 * static_cast<double>(measured) &&
                           largest <= 1e-10;
    return (flag_mismatches + special_mismatches) == 0 && values_ok ? 0 : 1;
}
