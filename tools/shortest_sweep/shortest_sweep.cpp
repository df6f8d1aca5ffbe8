// The command's shortest number format (cli/shortest.cpp) against std::to_chars, the text it
// must reproduce byte for byte: N doubles of random bits (every exponent), 2N of ordinary
// magnitudes (random significands times 2^-100 .. 2^100, and values in (-30, 30)), every
// power of two and its neighbours, the powers of ten and their neighbours and multiples,
// whole numbers and decimals of several sizes, and the first 10^5 subnormals. Prints the
// count compared and the first mismatches; exit status 1 when any.
//   shortest_sweep [N] [SEED]       (default N = 3000000, SEED = 1)
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "shortest.hpp"

namespace {

long mismatches = 0;
long compared = 0;

void check(double x) {
    if (!std::isfinite(x)) return;
    char expected[40];
    char written[40];
    const char* expected_end = std::to_chars(expected, expected + 32, x).ptr;
    const char* written_end = quorvane::cli::write_shortest(written, x);
    ++compared;
    if (expected_end - expected != written_end - written ||
        std::memcmp(expected, written, static_cast<std::size_t>(expected_end - expected)) != 0) {
        if (mismatches < 20)
            std::printf("mismatch %a: std::to_chars '%.*s', write_shortest '%.*s'\n", x,
                        static_cast<int>(expected_end - expected), expected,
                        static_cast<int>(written_end - written), written);
        ++mismatches;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 3000000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> ordinary(-30.0, 30.0);
    for (long i = 0; i < n; ++i) check(std::bit_cast<double>(random()));
    for (long i = 0; i < n; ++i) {
        check(std::ldexp(unit(random), static_cast<int>(random() % 200) - 100));
        check(ordinary(random));
    }
    for (int e = -1074; e <= 1023; ++e) {
        const double x = std::ldexp(1.0, e);
        check(x);
        check(std::nextafter(x, 0.0));
        check(std::nextafter(x, INFINITY));
        check(-x);
    }
    for (int k = -330; k <= 310; ++k) {
        const double x = std::pow(10.0, k);
        check(x);
        check(std::nextafter(x, 0.0));
        check(std::nextafter(x, INFINITY));
        check(3 * x);
        check(1.5 * x);
    }
    for (long i = 0; i < 2000000; ++i) {
        check(static_cast<double>(i));
        check(static_cast<double>(i) / 1000.0);
        check(static_cast<double>(i) * 0.1);
        check(static_cast<double>(random() >> (random() % 64)));
        check(static_cast<double>(random() >> 11) * std::pow(10.0, static_cast<int>(random() % 30)));
    }
    for (std::uint64_t i = 1; i < 100000; ++i) check(std::bit_cast<double>(i));
    std::printf("%ld doubles compared, %ld mismatches\n", compared, mismatches);
    return mismatches == 0 ? 0 : 1;
}
