#pragma once
// splitmix64: a 64-bit integer generator whose output is fixed by its definition, so that the
// tools' point sets are the same on every platform and standard library. The doubles it gives
// are formed by exact operations (a 53-bit integer times 2^-53), except log_uniform, which
// goes through the C library's exp and log.

#include <cmath>
#include <cstdint>

namespace quorvane_tools {

class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform integer in [lo, hi] (the small modulo bias does not matter here).
    std::int64_t integer(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // Dyadic uniform in [0, 1): a 53-bit integer times 2^-53, exact.
    double unit() { return std::ldexp(static_cast<double>(next() >> 11), -53); }
    bool coin() { return (next() >> 63) != 0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    double log_uniform(double lo, double hi) {
        return std::exp(uniform(std::log(lo), std::log(hi)));
    }

private:
    std::uint64_t state_;
};

}  // namespace quorvane_tools
