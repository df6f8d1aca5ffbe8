// scaled_plain_sweep: random (function, order, z) points through the public C++ API, each
// evaluated plain and scaled; the two must agree through the family's scaling factor. Reports
//   scaled0/plain0  one form exactly 0 with flag 0 or 3 while the other predicts |value| > 1e-300,
//   plain2/scaled2  one form flag 2 while the other predicts a value below 1e290,
//   mismatch        both finite above 1e-300 but |scaled|·|factor|⁻¹ ≠ |plain| (beyond 1e-9 in
//                   the logarithm, relative to 1 + |ln|factor||),
// one line per finding, and a summary on standard error. No reference values are needed: the
// two forms take different paths (scaled start, continuation, pre-tests), so a value lost or
// refused in one shows against the other.
//
//   scaled_plain_sweep N [SEED] [MAX_ORDER] [MAX_ABS_Z] [log]
// orders ±MAX_ORDER (a fifth negative, denser near 0), |z| up to MAX_ABS_Z (2500, 3000 by
// default) with a density rising towards 0, or log-uniform from 1e-306 with "log".
#include <quorvane/quorvane.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using quorvane::Flag;
using quorvane::Scaling;
using cplx = std::complex<double>;
using Function = cplx (*)(double, cplx, Scaling, Flag*);

bool computed(Flag f) { return f == Flag::normal || f == Flag::partial_loss; }

// ln|scaling factor| of the family at z.
double log_factor(int f, cplx z) {
    switch (f) {
        case 0:
        case 1: return -std::fabs(z.imag());  // J, Y
        case 2: return -std::fabs(z.real());  // I
        case 3: return z.real();              // K
        case 4: return z.imag();              // H1: |e^(−iz)|
        default: return -z.imag();            // H2: |e^(iz)|
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scaled_plain_sweep N [SEED] [MAX_ORDER] [MAX_ABS_Z] [log]\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
    const double max_order = argc > 3 ? std::atof(argv[3]) : 2500.0;
    const double max_z = argc > 4 ? std::atof(argv[4]) : 3000.0;
    const bool log_z = argc > 5 && std::string(argv[5]) == "log";
    const Function functions[6] = {quorvane::besselj, quorvane::bessely, quorvane::besseli,
                                   quorvane::besselk, quorvane::hankel1, quorvane::hankel2};
    const char* names[6] = {"J", "Y", "I", "K", "H1", "H2"};
    const double pi = 3.141592653589793;
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    long findings = 0;
    for (long k = 0; k < n; ++k) {
        const int f = static_cast<int>(g() % 6);
        const double nu = (u(g) < 0.2 ? -1.0 : 1.0) * max_order * std::pow(u(g), 1.5);
        const double r = log_z ? std::exp(std::log(1e-306) + u(g) * (std::log(max_z) -
                                                                    std::log(1e-306)))
                               : max_z * std::pow(u(g), 2.0);
        const double th = (2.0 * u(g) - 1.0) * pi;
        const cplx z(r * std::cos(th), r * std::sin(th));
        Flag fp, fs;
        const cplx p = functions[f](nu, z, Scaling::plain, &fp);
        const cplx s = functions[f](nu, z, Scaling::scaled, &fs);
        const double lf = log_factor(f, z);
        const double lp = std::log(std::abs(p));
        const double ls = std::log(std::abs(s));
        const char* what = nullptr;
        double predicted = 0.0;
        if (computed(fp) && computed(fs)) {
            if (s == cplx(0.0, 0.0) && p != cplx(0.0, 0.0) && lp + lf > std::log(1e-300)) {
                what = "scaled0";
                predicted = lp + lf;
            } else if (p == cplx(0.0, 0.0) && s != cplx(0.0, 0.0) && ls - lf > std::log(1e-300)) {
                what = "plain0";
                predicted = ls - lf;
            } else if (std::isfinite(lp) && std::isfinite(ls) && lp > std::log(1e-300) &&
                       ls > std::log(1e-300) &&
                       std::fabs(ls - lf - lp) > 1e-9 * (1.0 + std::fabs(lf))) {
                what = "mismatch";
                predicted = ls - lf - lp;
            }
        } else if (fp == Flag::overflow && computed(fs) && s != cplx(0.0, 0.0) &&
                   ls - lf < std::log(1e290)) {
            what = "plain2";
            predicted = ls - lf;
        } else if (fs == Flag::overflow && computed(fp) && p != cplx(0.0, 0.0) &&
                   lp + lf < std::log(1e290)) {
            what = "scaled2";
            predicted = lp + lf;
        }
        if (what != nullptr) {
            ++findings;
            // predicted: ln of the expected modulus (for mismatch, the difference of logarithms).
            std::printf("%s %s %.17g %.17g %.17g ln %.6g flags %d %d\n", what, names[f], nu,
                        z.real(), z.imag(), predicted, static_cast<int>(fp),
                        static_cast<int>(fs));
        }
    }
    std::fprintf(stderr, "%ld points, %ld findings\n", n, findings);
    return 0;
}
