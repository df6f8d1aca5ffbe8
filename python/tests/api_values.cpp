// Prints values of the public C++ API for the Python tests' bit-for-bit comparisons.
// Reads lines "FUNCTION SCALED NU ZRE ZIM" (FUNCTION a ufunc name such as besselj or
// airyai_prime, SCALED 0 or 1, the doubles as 16 hex digits of their bit patterns) and writes
// "RE IM FLAG" per line (RE, IM as bit patterns, FLAG the flag number).
#include <bit>
#include <cinttypes>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "quorvane/quorvane.hpp"

namespace {

using complex = std::complex<double>;

complex evaluate(const char* name, quorvane::Scaling s, double nu, complex z, quorvane::Flag* f,
                 bool& known) {
    known = true;
    if (std::strcmp(name, "besselj") == 0) return quorvane::besselj(nu, z, s, f);
    if (std::strcmp(name, "bessely") == 0) return quorvane::bessely(nu, z, s, f);
    if (std::strcmp(name, "besseli") == 0) return quorvane::besseli(nu, z, s, f);
    if (std::strcmp(name, "besselk") == 0) return quorvane::besselk(nu, z, s, f);
    if (std::strcmp(name, "hankel1") == 0) return quorvane::hankel1(nu, z, s, f);
    if (std::strcmp(name, "hankel2") == 0) return quorvane::hankel2(nu, z, s, f);
    if (std::strcmp(name, "airyai") == 0) return quorvane::airyai(z, 0, s, f);
    if (std::strcmp(name, "airyai_prime") == 0) return quorvane::airyai(z, 1, s, f);
    if (std::strcmp(name, "airybi") == 0) return quorvane::airybi(z, 0, s, f);
    if (std::strcmp(name, "airybi_prime") == 0) return quorvane::airybi(z, 1, s, f);
    known = false;
    return {};
}

}  // namespace

int main() {
    char name[32];
    int scaled = 0;
    std::uint64_t nu_bits = 0, re_bits = 0, im_bits = 0;
    while (std::scanf("%31s %d %" SCNx64 " %" SCNx64 " %" SCNx64, name, &scaled, &nu_bits,
                      &re_bits, &im_bits) == 5) {
        const complex z(std::bit_cast<double>(re_bits), std::bit_cast<double>(im_bits));
        quorvane::Flag flag = quorvane::Flag::normal;
        bool known = false;
        const complex v = evaluate(name, scaled ? quorvane::Scaling::scaled : quorvane::Scaling::plain,
                                   std::bit_cast<double>(nu_bits), z, &flag, known);
        if (!known) {
            std::fprintf(stderr, "api_values: unknown function %s\n", name);
            return 2;
        }
        std::printf("%016" PRIx64 " %016" PRIx64 " %d\n", std::bit_cast<std::uint64_t>(v.real()),
                    std::bit_cast<std::uint64_t>(v.imag()), static_cast<int>(flag));
    }
    return 0;
}
