// Prints values of the public C++ API for the Python tests' bit-for-bit comparisons.
// Reads lines "FUNCTION SCALED NU ZRE ZIM" (FUNCTION a ufunc name such as besselj or
// airyai_prime, SCALED 0 or 1, the doubles as 16 hex digits of their bit patterns) and writes
// "RE IM FLAG" per line (RE, IM as bit patterns, FLAG the flag number). FUNCTION written
// seq:NAME COUNT (a Bessel or Hankel function) asks for the sequence of COUNT consecutive
// orders from NU at z instead, and gets COUNT output lines.
#include <vector>
#include <bit>
#include <cinttypes>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "quorvane/quorvane.hpp"

namespace {

using complex = std::complex<double>;

// The derivatives, spherical and Riccati-Bessel functions (single and sequence forms).
struct Derived {
    // The text input names are compared with, spelled exactly like the C++ function because the
    // macro below makes it from the identifier.
    const char* name;
    // Default arguments do not carry over through a function pointer, so calls through either
    // pointer pass every argument.
    complex (*single)(double, complex, quorvane::Scaling, quorvane::Flag*);
    quorvane::Flag (*sequence)(double, complex, std::span<complex>, quorvane::Scaling,
                               std::span<quorvane::Flag>);
};

// One identifier fills all three fields: #f gives the name, and the two quorvane::f pick different
// overloads, each chosen by the pointer type of the field it initialises.
#define QV_DERIVED(f) {#f, quorvane::f, quorvane::f}
const Derived derived[] = {
    QV_DERIVED(besselj_prime),
    QV_DERIVED(bessely_prime),
    QV_DERIVED(besseli_prime),
    QV_DERIVED(besselk_prime),
    QV_DERIVED(hankel1_prime),
    QV_DERIVED(hankel2_prime),
    QV_DERIVED(sph_besselj),
    QV_DERIVED(sph_bessely),
    QV_DERIVED(sph_besseli),
    QV_DERIVED(sph_besselk),
    QV_DERIVED(sph_hankel1),
    QV_DERIVED(sph_hankel2),
    QV_DERIVED(sph_besselj_prime),
    QV_DERIVED(sph_bessely_prime),
    QV_DERIVED(sph_besseli_prime),
    QV_DERIVED(sph_besselk_prime),
    QV_DERIVED(sph_hankel1_prime),
    QV_DERIVED(sph_hankel2_prime),
    QV_DERIVED(riccati_psi),
    QV_DERIVED(riccati_xi),
    QV_DERIVED(riccati_psi_prime),
    QV_DERIVED(riccati_xi_prime),
};
#undef QV_DERIVED

// Compares the name with the directly listed functions first, then searches the derived table. The
// value may be used only when known comes back true.
complex evaluate(const char* name, quorvane::Scaling s, double nu, complex z, quorvane::Flag* f,
                 bool& known) {
    known = true;
    if (std::strcmp(name, "besselj") == 0) return quorvane::besselj(nu, z, s, f);
    if (std::strcmp(name, "bessely") == 0) return quorvane::bessely(nu, z, s, f);
    if (std::strcmp(name, "besseli") == 0) return quorvane::besseli(nu, z, s, f);
    if (std::strcmp(name, "besselk") == 0) return quorvane::besselk(nu, z, s, f);
    if (std::strcmp(name, "hankel1") == 0) return quorvane::hankel1(nu, z, s, f);
    if (std::strcmp(name, "hankel2") == 0) return quorvane::hankel2(nu, z, s, f);
    // The Airy functions have no order, so nu is read from the input but ignored; the second
    // argument is 1 for the derivative and 0 for the function itself.
    if (std::strcmp(name, "airyai") == 0) return quorvane::airyai(z, 0, s, f);
    if (std::strcmp(name, "airyai_prime") == 0) return quorvane::airyai(z, 1, s, f);
    if (std::strcmp(name, "airybi") == 0) return quorvane::airybi(z, 0, s, f);
    if (std::strcmp(name, "airybi_prime") == 0) return quorvane::airybi(z, 1, s, f);
    for (const Derived& d : derived)
        if (std::strcmp(name, d.name) == 0) return d.single(nu, z, s, f);
    // A zero result can be a real value, so an unknown name is reported through known and not
    // through the value.
    known = false;
    return {};
}

// Fills out[k] and flags[k] for order nu + k. The caller sizes both vectors first, since their
// length is what sets the number of orders. Returns false for a name without a sequence form, Airy
// names included.
bool sequence(const char* name, quorvane::Scaling s, double nu, complex z,
              std::vector<complex>& out, std::vector<quorvane::Flag>& flags) {
    if (std::strcmp(name, "besselj") == 0) quorvane::besselj(nu, z, out, s, flags);
    else if (std::strcmp(name, "bessely") == 0) quorvane::bessely(nu, z, out, s, flags);
    else if (std::strcmp(name, "besseli") == 0) quorvane::besseli(nu, z, out, s, flags);
    else if (std::strcmp(name, "besselk") == 0) quorvane::besselk(nu, z, out, s, flags);
    else if (std::strcmp(name, "hankel1") == 0) quorvane::hankel1(nu, z, out, s, flags);
    else if (std::strcmp(name, "hankel2") == 0) quorvane::hankel2(nu, z, out, s, flags);
    else {
        for (const Derived& d : derived)
            if (std::strcmp(name, d.name) == 0) {
                // The overall flag returned here is dropped, because the output carries one flag
                // per order.
                d.sequence(nu, z, out, s, flags);
                return true;
            }
        return false;
    }
    return true;
}

// Bit patterns keep what decimal text could lose, such as the sign of a zero: 1.0 prints as
// 3ff0000000000000 and -0.0 as 8000000000000000.
void print(complex v, quorvane::Flag flag) {
    std::printf("%016" PRIx64 " %016" PRIx64 " %d\n", std::bit_cast<std::uint64_t>(v.real()),
                std::bit_cast<std::uint64_t>(v.imag()), static_cast<int>(flag));
}

}  // namespace

int main() {
    // Room for 31 characters and the terminator, matching %31s below; change both together. The
    // longest accepted names, such as seq:sph_besselj_prime, take 21.
    char name[32];
    int scaled = 0;
    std::uint64_t nu_bits = 0, re_bits = 0, im_bits = 0;
    while (std::scanf("%31s %d %" SCNx64 " %" SCNx64 " %" SCNx64, name, &scaled, &nu_bits,
                      &re_bits, &im_bits) == 5) {
        const complex z(std::bit_cast<double>(re_bits), std::bit_cast<double>(im_bits));
        const double nu = std::bit_cast<double>(nu_bits);
        const auto scaling = scaled ? quorvane::Scaling::scaled : quorvane::Scaling::plain;
        if (std::strncmp(name, "seq:", 4) == 0) {
            int count = 0;
            // COUNT is still unread at this point. It is checked before the cast to size_t, where
            // a negative number would turn into a huge size.
            if (std::scanf("%d", &count) != 1 || count < 1 || count > 100000) return 2;
            std::vector<complex> out(static_cast<std::size_t>(count));
            std::vector<quorvane::Flag> flags(out.size());
            if (!sequence(name + 4, scaling, nu, z, out, flags)) {
                std::fprintf(stderr, "api_values: unknown function %s\n", name);
                return 2;
            }
            // For NU = 0.5 and COUNT = 3 this prints the lines for orders 0.5, 1.5 and 2.5, in
            // that order.
            for (std::size_t k = 0; k < out.size(); ++k) print(out[k], flags[k]);
            continue;
        }
        quorvane::Flag flag = quorvane::Flag::normal;
        bool known = false;
        const complex v = evaluate(name, scaling, nu, z, &flag, known);
        if (!known) {
            std::fprintf(stderr, "api_values: unknown function %s\n", name);
            return 2;
        }
        print(v, flag);
    }
    return 0;
}
