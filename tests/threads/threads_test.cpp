// The module evaluated from several threads at once: every call is complete in itself, and
// nothing is shared between calls but constants computed once (the machine constants and the
// limits of double_limits(), function-local statics). The same batch of calls, made by 8 threads
// at the same time, gives results bit-identical to one thread's, and the host's bookkeeping
// (its counters of live arrays and blocks) ends where it started. The same holds for the public
// C++ API.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <quorvane/quorvane.hpp>

#include "host.hpp"

namespace {

using quorvane::host::Array;
using quorvane::host::Module;

// One call: code, orders (a row), arguments (a column or a row), scaling argument.
struct Call {
    double code;
    int nu_rows, nu_columns;
    std::vector<double> nu;
    int z_rows, z_columns;
    std::vector<double> z_re, z_im;
    double scaling;
};

std::vector<Call> make_batch() {
    std::mt19937_64 rng(20261222);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<Call> batch;
    const double codes[] = {65, 66, 68, 72, 144, 73, 74, 75, 89};
    for (double code : codes) {
        for (double scaling : {0.0, 1.0}) {
            // Elementwise: one order per argument, points over the plane at several scales.
            Call c{code, 1, 48, {}, 1, 48, {}, {}, scaling};
            for (int k = 0; k < 48; ++k) {
                const double radius = std::pow(10.0, 3.0 * unit(rng));
                c.z_re.push_back(radius * unit(rng));
                c.z_im.push_back(radius * unit(rng));
                c.nu.push_back(code == 65 || code == 66 ? static_cast<double>(k % 2)
                                                        : std::round(unit(rng) * 4000.0) / 16.0);
            }
            batch.push_back(c);
            // Table: consecutive orders from a fractional start at a column of arguments.
            Call t{code, 1, 6, {}, 8, 1, {}, {}, scaling};
            const double start = code == 65 || code == 66 ? 0.0 : -2.25 + 40.0 * (unit(rng) + 1.0);
            for (int j = 0; j < 6; ++j) t.nu.push_back(start + j);
            for (int k = 0; k < 8; ++k) {
                t.z_re.push_back(20.0 * unit(rng));
                t.z_im.push_back(20.0 * unit(rng));
            }
            batch.push_back(t);
        }
    }
    return batch;
}

Array filled(int rows, int columns, const std::vector<double>& re, const std::vector<double>* im) {
    Array a = quorvane::host::make_array(rows, columns, im != nullptr);
    vq_handle h = a.get();
    std::memcpy(VQGETPR(&h), re.data(), re.size() * sizeof(double));
    if (im != nullptr) std::memcpy(VQGETPI(&h), im->data(), im->size() * sizeof(double));
    return a;
}

// Every value and flag of the batch, in order, as raw bits (NaN payloads and signed zeros
// included), or an error text.
std::vector<std::uint64_t> evaluate(const Module& module, const std::vector<Call>& batch,
                                    std::string& error) {
    std::vector<std::uint64_t> bits;
    for (const Call& c : batch) {
        Array code = filled(1, 1, {c.code}, nullptr);
        Array nu = filled(c.nu_rows, c.nu_columns, c.nu, nullptr);
        Array z = filled(c.z_rows, c.z_columns, c.z_re, &c.z_im);
        Array scaling = filled(1, 1, {c.scaling}, nullptr);
        const auto outcome = module.call(2, {code.get(), nu.get(), z.get(), scaling.get()});
        if (outcome.failed) {
            error = outcome.message;
            return {};
        }
        vq_handle values = outcome.outputs[0].get();
        vq_handle flags = outcome.outputs[1].get();
        const std::size_t n = static_cast<std::size_t>(VQGETM(&values)) * VQGETN(&values);
        for (std::size_t k = 0; k < n; ++k) {
            for (double x : {VQGETPR(&values)[k], VQGETPI(&values)[k], VQGETPR(&flags)[k]}) {
                std::uint64_t b;
                std::memcpy(&b, &x, sizeof b);
                bits.push_back(b);
            }
        }
    }
    return bits;
}

TEST(Threads, EightThreadsGiveTheSingleThreadResultsBitForBit) {
    std::string error;
    const std::unique_ptr<Module> module = Module::open(QUORVANE_MODULE_DIR, "quorvane", error);
    ASSERT_NE(module, nullptr) << error;
    const std::vector<Call> batch = make_batch();
    const long arrays_before = quorvane::host::live_arrays();
    const long blocks_before = quorvane::host::live_blocks();

    std::string single_error;
    const std::vector<std::uint64_t> single = evaluate(*module, batch, single_error);
    ASSERT_FALSE(single.empty()) << single_error;

    constexpr int thread_count = 8;
    constexpr int rounds = 3;
    std::array<std::vector<std::vector<std::uint64_t>>, thread_count> results;
    std::array<std::string, thread_count> errors;
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            for (int r = 0; r < rounds; ++r) results[t].push_back(evaluate(*module, batch, errors[t]));
        });
    }
    for (std::thread& th : threads) th.join();

    for (int t = 0; t < thread_count; ++t) {
        ASSERT_EQ(results[t].size(), static_cast<std::size_t>(rounds));
        for (int r = 0; r < rounds; ++r) {
            ASSERT_EQ(results[t][r].size(), single.size()) << "thread " << t << ": " << errors[t];
            std::size_t differing = 0;
            for (std::size_t k = 0; k < single.size(); ++k) differing += results[t][r][k] != single[k];
            EXPECT_EQ(differing, 0u) << "thread " << t << " round " << r;
        }
    }
    EXPECT_EQ(quorvane::host::live_arrays(), arrays_before);
    EXPECT_EQ(quorvane::host::live_blocks(), blocks_before);
}

// A call that ends in an argument error (the host's jump back to the loader) on one thread
// leaves the calls of the other threads alone.
TEST(Threads, ArgumentErrorsOnOneThreadDoNotDisturbTheOthers) {
    std::string error;
    const std::unique_ptr<Module> module = Module::open(QUORVANE_MODULE_DIR, "quorvane", error);
    ASSERT_NE(module, nullptr) << error;
    const std::vector<Call> batch = make_batch();
    std::string single_error;
    const std::vector<std::uint64_t> single = evaluate(*module, batch, single_error);
    ASSERT_FALSE(single.empty()) << single_error;

    std::vector<std::thread> threads;
    std::array<bool, 4> same{};
    std::array<int, 4> refused{};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            std::string e;
            same[t] = evaluate(*module, batch, e) == single;
        });
        threads.emplace_back([&, t] {
            Array code = filled(1, 1, {74.0}, nullptr);
            Array nu = filled(1, 3, {0.0, 2.0, 3.0}, nullptr);
            Array z = filled(4, 1, {1.0, 2.0, 3.0, 4.0}, nullptr);
            for (int r = 0; r < 200; ++r) {
                const auto outcome = module->call(2, {code.get(), nu.get(), z.get()});
                refused[t] += outcome.failed && outcome.message == "NU must be the same size as Z or a scalar.";
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(same[t]) << "thread " << t;
        EXPECT_EQ(refused[t], 200) << "thread " << t;
    }
}

// The public C++ API from 8 threads: single values and sequences over the plane, bit-identical
// to one thread's.
std::vector<std::uint64_t> evaluate_api(const std::vector<Call>& batch) {
    using quorvane::Flag;
    using quorvane::Scaling;
    std::vector<std::uint64_t> bits;
    auto push = [&bits](std::complex<double> v, Flag f) {
        for (double x : {v.real(), v.imag(), static_cast<double>(f)}) {
            std::uint64_t b;
            std::memcpy(&b, &x, sizeof b);
            bits.push_back(b);
        }
    };
    for (const Call& c : batch) {
        const Scaling s = c.scaling == 0.0 ? Scaling::plain : Scaling::scaled;
        for (std::size_t k = 0; k < c.z_re.size(); ++k) {
            const std::complex<double> z(c.z_re[k], c.z_im[k]);
            const double nu = c.nu[k % c.nu.size()];
            Flag f = Flag::normal;
            std::complex<double> v;
            std::complex<double> seq[6];
            Flag seq_flags[6];
            switch (static_cast<int>(c.code)) {
                case 65: v = quorvane::airyai(z, static_cast<int>(nu), s, &f); break;
                case 66: v = quorvane::airybi(z, static_cast<int>(nu), s, &f); break;
                case 72: quorvane::hankel1(nu, z, seq, s, seq_flags); v = quorvane::hankel1(nu, z, s, &f); break;
                case 144: quorvane::hankel2(nu, z, seq, s, seq_flags); v = quorvane::hankel2(nu, z, s, &f); break;
                case 73: quorvane::besseli(nu, z, seq, s, seq_flags); v = quorvane::besseli(nu, z, s, &f); break;
                case 74: quorvane::besselj(nu, z, seq, s, seq_flags); v = quorvane::besselj(nu, z, s, &f); break;
                case 75: quorvane::besselk(nu, z, seq, s, seq_flags); v = quorvane::besselk(nu, z, s, &f); break;
                case 89: quorvane::bessely(nu, z, seq, s, seq_flags); v = quorvane::bessely(nu, z, s, &f); break;
                default: continue;
            }
            push(v, f);
            if (c.code != 65 && c.code != 66)
                for (int i = 0; i < 6; ++i) push(seq[i], seq_flags[i]);
        }
    }
    return bits;
}

TEST(Threads, PublicApiFromEightThreadsIsBitIdentical) {
    const std::vector<Call> batch = make_batch();
    const std::vector<std::uint64_t> single = evaluate_api(batch);
    ASSERT_FALSE(single.empty());
    std::array<std::vector<std::uint64_t>, 8> results;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) threads.emplace_back([&, t] { results[t] = evaluate_api(batch); });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_TRUE(results[t] == single) << "thread " << t;
}

}  // namespace
