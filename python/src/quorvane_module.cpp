// _quorvane: the compiled part of the Python package.
//
// - The NumPy ufuncs: every function of the public C++ API (include/quorvane/quorvane.hpp and
//   spherical.hpp: derivatives, spherical and Riccati-Bessel functions) as a
//   ufunc, plain and scaled, values only and values with flags. The loops call the C++ API
//   element by element, so every value and flag is the one the C++ API and the plug-in module
//   give. A real argument of a function that is real on the real axis (J, Y, I, K, the Airy
//   functions) has a real loop: it makes the same call with Im z = +0 and returns the real
//   part, or NaN with flag 1 where the value is not real (the complex loop gives it).
// - The sequence gufuncs (`_besselj_seq`, ...; signature (),()->(n)): the C++ API's sequences
//   of consecutive orders, wrapped by quorvane.besselj_seq & co.
// - Problems are reported by the flags, not by floating-point exceptions: a loop clears the
//   exception flags its evaluations raised (intermediate underflows and the like), so NumPy
//   emits no RuntimeWarning for them. Under quorvane.errstate a loop reports the flags it
//   produced to the package's warning hook instead.
// - NumPy releases the GIL around the loops; a loop over many elements is split into chunks
//   evaluated by the calling thread and the persistent worker pool (worker_pool.hpp); every
//   element is computed on its own, so the split never changes a result. Between chunks the
//   calling thread (the main thread) looks for signals, so Ctrl-C stops a long call promptly
//   with KeyboardInterrupt.
// - _call: one call of the plug-in module's KOLFUNCTION through the host layer's loader, with
//   host arrays made from column-ordered NumPy data.
// - set_num_threads / get_num_threads: the thread count of the loops.
// - _api_loop: a plain single-threaded C++ loop over the C++ API (the baseline of the
//   benchmark bench/python_ufuncs.py).
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "host.hpp"
#include "quorvane/quorvane.hpp"
#include "worker_pool.hpp"

namespace {

using complex = std::complex<double>;
using quorvane::Flag;
using quorvane::Scaling;

// ---------------------------------------------------------------------------------------------
// The functions.

using BesselFunction = complex (*)(double, complex, Scaling, Flag*);
using AiryFunction = complex (*)(complex, int, Scaling, Flag*);
using SequenceFunction = Flag (*)(double, complex, std::span<complex>, Scaling, std::span<Flag>);

// Where on the real axis a function (with its scaling) is real, so that a real argument can
// have a real result.
enum class RealAxis {
    none,           // complex there (the Hankel functions): real x gives a complex value
    whole,          // real for every real x (Ai, Bi and derivatives; scaled Bi)
    nonnegative,    // real for x >= 0 only (Y, K: the cut; scaled Ai: the factor)
    integer_order,  // real for x >= 0, and for x < 0 at integer orders (J, I)
};

// Whether the value of order nu at the real argument x is real.
bool real_at(RealAxis axis, double nu, double x) {
    switch (axis) {
        case RealAxis::whole: return true;
        case RealAxis::nonnegative: return !(x < 0.0);
        case RealAxis::integer_order: return !(x < 0.0) || nu == std::floor(nu);
        case RealAxis::none: break;
    }
    return false;
}

// One evaluation kernel: a function of the C++ API with its scaling (and Airy derivative).
struct Kernel {
    BesselFunction bessel = nullptr;  // null for the Airy functions
    AiryFunction airy = nullptr;
    int derivative = 0;
    Scaling scaling = Scaling::plain;
    RealAxis real = RealAxis::none;
    const char* name = "";  // the ufunc's name (for warnings)

    complex operator()(double nu, complex z, Flag* flag) const {
        if (bessel != nullptr) return bessel(nu, z, scaling, flag);
        return airy(z, derivative, scaling, flag);
    }
};

// A sequence kernel: a sequence function of the C++ API with its scaling.
struct SequenceKernel {
    SequenceFunction function = nullptr;
    Scaling scaling = Scaling::plain;
    RealAxis real = RealAxis::none;
    const char* name = "";
};

// Each function: what it calls and what its docstrings say.
struct Description {
    const char* name;        // ufunc name of the plain function
    BesselFunction bessel;
    AiryFunction airy;
    int derivative;
    SequenceFunction sequence;  // the sequence form (Bessel and Hankel functions), else null
    RealAxis real_plain;     // where the plain and the scaled function are real
    RealAxis real_scaled;
    const char* title;       // first line
    const char* definition;  // definition and branch remarks
    const char* factor;      // what the scaled twin multiplies by
    const char* example;     // lines of the Examples section
    const char* see_also;    // related functions
};

constexpr const char* bessel_branch =
    "Branch: the principal branch, with the cut on the negative real axis\n"
    "(-pi < arg z <= pi). Im z = -0 counts as the upper side (arg z = pi), so a\n"
    "complex negative z with a -0 imaginary part gives the value from above; give\n"
    "Im z a small negative value for the lower side. (J and I of integer order are\n"
    "entire: the same value on both sides.)\n";

constexpr const char* airy_branch =
    "Ai and Bi are entire functions (no branch cut). The scaling factor uses the\n"
    "principal branch of z^(3/2) (cut on the negative real axis; Im z = -0 counts\n"
    "as the upper side), so the scaled values change across that axis.\n";

constexpr int function_count = 32;

const std::array<Description, function_count>& descriptions() {
    static const std::array<Description, function_count> table = {{
        {"besselj", static_cast<BesselFunction>(&quorvane::besselj), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::besselj), RealAxis::integer_order, RealAxis::integer_order,
         "Bessel function of the first kind J_nu(z).",
         "J_nu(z) = (z/2)^nu * sum_k (-z^2/4)^k / (k! Gamma(nu+k+1)), the solution of\n"
         "z^2 w'' + z w' + (z^2 - nu^2) w = 0 that behaves like (z/2)^nu / Gamma(nu+1)\n"
         "at 0. Negative orders: J_-nu = cos(nu pi) J_nu - sin(nu pi) Y_nu.\n",
         "exp(-|Im z|)",
         ">>> qv.besselj(0, np.linspace(0, 10, 5))     # real x: float64\n"
         ">>> qv.besselj(0.5, 3 + 4j)                  # complex z: complex128\n"
         ">>> qv.besselj(0.5, -2.0 + 0j)               # x < 0, non-integer order\n"
         ">>> values, flags = qv.besselj_flags(2.5, [1.0, 1e-320])\n",
         "bessely, besseli, hankel1, besselj_seq"},
        {"bessely", static_cast<BesselFunction>(&quorvane::bessely), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::bessely), RealAxis::nonnegative, RealAxis::nonnegative,
         "Bessel function of the second kind Y_nu(z).",
         "Y_nu(z) = (J_nu(z) cos(nu pi) - J_-nu(z)) / sin(nu pi), the limit of that\n"
         "quotient at integer orders. Its logarithmic branch point at 0 makes the\n"
         "negative real axis a cut at every order.\n",
         "exp(-|Im z|)",
         ">>> qv.bessely(1, np.linspace(0.5, 10, 5))   # real x > 0: float64\n"
         ">>> qv.bessely(1, -2.0 + 0j)                 # on the cut: complex z\n"
         ">>> values, flags = qv.bessely_flags(0, [0.0, 1e-320, 2.0])\n",
         "besselj, hankel1, hankel2, bessely_seq"},
        {"besseli", static_cast<BesselFunction>(&quorvane::besseli), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::besseli), RealAxis::integer_order, RealAxis::integer_order,
         "Modified Bessel function of the first kind I_nu(z).",
         "I_nu(z) = (z/2)^nu * sum_k (z^2/4)^k / (k! Gamma(nu+k+1)), the solution of\n"
         "z^2 w'' + z w' - (z^2 + nu^2) w = 0 that behaves like (z/2)^nu / Gamma(nu+1)\n"
         "at 0. Negative orders: I_-nu = I_nu + (2/pi) sin(nu pi) K_nu.\n",
         "exp(-|Re z|)",
         ">>> qv.besseli(0, np.array([0.5, 1.0, 700.0]))\n"
         ">>> qv.besseli_scaled(0, 1000.0)             # exp(-|x|) I_0(x), in range\n",
         "besselk, besselj, besseli_seq"},
        {"besselk", static_cast<BesselFunction>(&quorvane::besselk), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::besselk), RealAxis::nonnegative, RealAxis::nonnegative,
         "Modified Bessel function of the second kind K_nu(z).",
         "K_nu(z) = (pi/2) (I_-nu(z) - I_nu(z)) / sin(nu pi), the limit at integer\n"
         "orders; the solution that decays as z -> +inf. K_-nu = K_nu. Its\n"
         "logarithmic branch point at 0 makes the negative real axis a cut at every\n"
         "order.\n",
         "exp(z)",
         ">>> qv.besselk(np.arange(3.0)[:, None], [0.5, 1.0 + 1j])   # broadcasting\n"
         ">>> qv.besselk_scaled(0.5, 800.0)            # exp(x) K(x): no underflow\n",
         "besseli, hankel1, besselk_seq"},
        {"hankel1", static_cast<BesselFunction>(&quorvane::hankel1), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::hankel1), RealAxis::none, RealAxis::none,
         "Hankel function of the first kind H1_nu(z) = J_nu(z) + i Y_nu(z).",
         "H1_nu(z) = J_nu(z) + i Y_nu(z), which decays in the upper half-plane.\n"
         "H1_-nu = exp(i nu pi) H1_nu. Cut on the negative real axis at every order.\n",
         "exp(-i z)",
         ">>> qv.hankel1(0, np.linspace(1, 10, 4))    # complex even for real x\n"
         ">>> qv.hankel1_scaled(2, 1e3j)\n",
         "hankel2, besselj, bessely, hankel1_seq"},
        {"hankel2", static_cast<BesselFunction>(&quorvane::hankel2), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::hankel2), RealAxis::none, RealAxis::none,
         "Hankel function of the second kind H2_nu(z) = J_nu(z) - i Y_nu(z).",
         "H2_nu(z) = J_nu(z) - i Y_nu(z), which decays in the lower half-plane.\n"
         "H2_-nu = exp(-i nu pi) H2_nu. Cut on the negative real axis at every order.\n",
         "exp(i z)",
         ">>> qv.hankel2(0, np.linspace(1, 10, 4))    # complex even for real x\n"
         ">>> qv.hankel2_scaled(2, -1e3j)\n",
         "hankel1, besselj, bessely, hankel2_seq"},
        {"airyai", nullptr, static_cast<AiryFunction>(&quorvane::airyai), 0, nullptr,
         RealAxis::whole, RealAxis::nonnegative,
         "Airy function Ai(z).",
         "Ai is the solution of w'' = z w that decays as z -> +inf along the real axis,\n"
         "Ai(z) = (1/pi) sqrt(z/3) K_1/3(zeta), zeta = (2/3) z^(3/2).\n",
         "exp(zeta), zeta = (2/3) z^(3/2)",
         ">>> qv.airyai(np.linspace(-10, 2, 5))       # real x: float64\n"
         ">>> qv.airyai(1 + 2j)\n",
         "airyai_prime, airybi, besselk"},
        {"airyai_prime", nullptr, static_cast<AiryFunction>(&quorvane::airyai), 1, nullptr,
         RealAxis::whole, RealAxis::nonnegative,
         "Derivative Ai'(z) of the Airy function Ai.",
         "Ai'(z) = -(z / (pi sqrt(3))) K_2/3(zeta), zeta = (2/3) z^(3/2).\n",
         "exp(zeta), zeta = (2/3) z^(3/2)",
         ">>> qv.airyai_prime([0.5, 2.0 + 1j])\n",
         "airyai, airybi_prime"},
        {"airybi", nullptr, static_cast<AiryFunction>(&quorvane::airybi), 0, nullptr,
         RealAxis::whole, RealAxis::whole,
         "Airy function Bi(z).",
         "Bi is the solution of w'' = z w that grows as z -> +inf along the real axis,\n"
         "Bi(z) = sqrt(z/3) (I_-1/3(zeta) + I_1/3(zeta)), zeta = (2/3) z^(3/2).\n",
         "exp(-|Re zeta|), zeta = (2/3) z^(3/2)",
         ">>> qv.airybi(np.linspace(-10, 2, 5))       # real x: float64\n"
         ">>> qv.airybi_scaled(300.0)                 # in range where Bi overflows\n",
         "airybi_prime, airyai, besseli"},
        {"airybi_prime", nullptr, static_cast<AiryFunction>(&quorvane::airybi), 1, nullptr,
         RealAxis::whole, RealAxis::whole,
         "Derivative Bi'(z) of the Airy function Bi.",
         "Bi'(z) = (z / sqrt(3)) (I_-2/3(zeta) + I_2/3(zeta)), zeta = (2/3) z^(3/2).\n",
         "exp(-|Re zeta|), zeta = (2/3) z^(3/2)",
         ">>> qv.airybi_prime([0.5, 2.0 + 1j])\n",
         "airybi, airyai_prime"},
        // Derivatives, spherical Bessel and Riccati-Bessel functions (quorvane/spherical.hpp).
        {"besselj_prime", static_cast<BesselFunction>(&quorvane::besselj_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::besselj_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative J'_nu(z) of the Bessel function J_nu.",
         "d/dz J_nu(z) from the members nu-1, nu, nu+1 (DLMF 10.6.2), by the\n"
         "recurrence form with the least rounding at each point. Scaled: the\n"
         "derivative times the factor of J (not the derivative of the scaled\n"
         "function). At z = 0 the exact limit.\n",
         "exp(-|Im z|)",
         ">>> qv.besselj_prime(0, np.linspace(1, 10, 4))\n"
         ">>> qv.besselj_prime_seq(0, 5, 2.0 + 1j)         # orders 0 .. 4\n",
         "besselj, besselj_prime_seq"},
        {"bessely_prime", static_cast<BesselFunction>(&quorvane::bessely_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::bessely_prime), RealAxis::nonnegative, RealAxis::nonnegative,
         "Derivative Y'_nu(z) of the Bessel function Y_nu.",
         "d/dz Y_nu(z) from the members nu-1, nu, nu+1 (DLMF 10.6.2), by the\n"
         "recurrence form with the least rounding at each point. Scaled: the\n"
         "derivative times the factor of Y (not the derivative of the scaled\n"
         "function). At z = 0 the exact limit.\n",
         "exp(-|Im z|)",
         ">>> qv.bessely_prime(0, np.linspace(1, 10, 4))\n"
         ">>> qv.bessely_prime_seq(0, 5, 2.0 + 1j)         # orders 0 .. 4\n",
         "bessely, bessely_prime_seq"},
        {"besseli_prime", static_cast<BesselFunction>(&quorvane::besseli_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::besseli_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative I'_nu(z) of the modified Bessel function I_nu.",
         "d/dz I_nu(z) from the members nu-1, nu, nu+1 (DLMF 10.29.2), by the\n"
         "recurrence form with the least rounding at each point. Scaled: the\n"
         "derivative times the factor of I (not the derivative of the scaled\n"
         "function). At z = 0 the exact limit.\n",
         "exp(-|Re z|)",
         ">>> qv.besseli_prime(0, np.linspace(1, 10, 4))\n"
         ">>> qv.besseli_prime_seq(0, 5, 2.0 + 1j)         # orders 0 .. 4\n",
         "besseli, besseli_prime_seq"},
        {"besselk_prime", static_cast<BesselFunction>(&quorvane::besselk_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::besselk_prime), RealAxis::nonnegative, RealAxis::nonnegative,
         "Derivative K'_nu(z) of the modified Bessel function K_nu.",
         "d/dz K_nu(z) from the members nu-1, nu, nu+1 (DLMF 10.29.2), by the\n"
         "recurrence form with the least rounding at each point. Scaled: the\n"
         "derivative times the factor of K (not the derivative of the scaled\n"
         "function). At z = 0 the exact limit.\n",
         "exp(z)",
         ">>> qv.besselk_prime(0, np.linspace(1, 10, 4))\n"
         ">>> qv.besselk_prime_seq(0, 5, 2.0 + 1j)         # orders 0 .. 4\n",
         "besselk, besselk_prime_seq"},
        {"hankel1_prime", static_cast<BesselFunction>(&quorvane::hankel1_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::hankel1_prime), RealAxis::none, RealAxis::none,
         "Derivative H1'_nu(z) of the Hankel function H1_nu.",
         "d/dz H1_nu(z) from the members nu-1, nu, nu+1 (DLMF 10.6.2), by the\n"
         "recurrence form with the least rounding at each point. Scaled: the\n"
         "derivative times the factor of H1 (not the derivative of the scaled\n"
         "function). At z = 0 the exact limit.\n",
         "exp(-i z)",
         ">>> qv.hankel1_prime(0, np.linspace(1, 10, 4))\n"
         ">>> qv.hankel1_prime_seq(0, 5, 2.0 + 1j)         # orders 0 .. 4\n",
         "hankel1, hankel1_prime_seq"},
        {"hankel2_prime", static_cast<BesselFunction>(&quorvane::hankel2_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::hankel2_prime), RealAxis::none, RealAxis::none,
         "Derivative H2'_nu(z) of the Hankel function H2_nu.",
         "d/dz H2_nu(z) from the members nu-1, nu, nu+1 (DLMF 10.6.2), by the\n"
         "recurrence form with the least rounding at each point. Scaled: the\n"
         "derivative times the factor of H2 (not the derivative of the scaled\n"
         "function). At z = 0 the exact limit.\n",
         "exp(i z)",
         ">>> qv.hankel2_prime(0, np.linspace(1, 10, 4))\n"
         ">>> qv.hankel2_prime_seq(0, 5, 2.0 + 1j)         # orders 0 .. 4\n",
         "hankel2, hankel2_prime_seq"},
        {"sph_besselj", static_cast<BesselFunction>(&quorvane::sph_besselj), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_besselj), RealAxis::integer_order, RealAxis::integer_order,
         "The spherical Bessel function of the first kind j_n(z).",
         "j_n(z) = sqrt(pi/(2z)) J_(n+1/2)(z) (DLMF 10.47.3), any real order n.\n"
         "Integer orders are free of the cut and real on the real axis.\n",
         "exp(-|Im z|)",
         ">>> qv.sph_besselj(2, np.linspace(0, 10, 5))\n"
         ">>> qv.sph_besselj_seq(0, 10, 3.0 + 0.5j)           # n = 0 .. 9\n",
         "sph_besselj_prime, sph_besselj_seq"},
        {"sph_besselj_prime", static_cast<BesselFunction>(&quorvane::sph_besselj_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_besselj_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative j_n'(z) of the spherical Bessel function of the first kind.",
         "d/dz j_n(z) from the members n-1, n, n+1 (DLMF 10.51), by the recurrence\n"
         "form with the least rounding at each point. Scaled: the derivative times\n"
         "the factor of j_n. At z = 0 the exact limit.\n",
         "exp(-|Im z|)",
         ">>> qv.sph_besselj_prime(1, [0.5, 2.0 + 1j])\n",
         "sph_besselj, sph_besselj_prime_seq"},
        {"sph_bessely", static_cast<BesselFunction>(&quorvane::sph_bessely), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_bessely), RealAxis::integer_order, RealAxis::integer_order,
         "The spherical Bessel function of the second kind y_n(z).",
         "y_n(z) = sqrt(pi/(2z)) Y_(n+1/2)(z) (DLMF 10.47.4), any real order n.\n"
         "Integer orders are free of the cut and real on the real axis.\n",
         "exp(-|Im z|)",
         ">>> qv.sph_bessely(2, np.linspace(0, 10, 5))\n"
         ">>> qv.sph_bessely_seq(0, 10, 3.0 + 0.5j)           # n = 0 .. 9\n",
         "sph_bessely_prime, sph_bessely_seq"},
        {"sph_bessely_prime", static_cast<BesselFunction>(&quorvane::sph_bessely_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_bessely_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative y_n'(z) of the spherical Bessel function of the second kind.",
         "d/dz y_n(z) from the members n-1, n, n+1 (DLMF 10.51), by the recurrence\n"
         "form with the least rounding at each point. Scaled: the derivative times\n"
         "the factor of y_n. At z = 0 the exact limit.\n",
         "exp(-|Im z|)",
         ">>> qv.sph_bessely_prime(1, [0.5, 2.0 + 1j])\n",
         "sph_bessely, sph_bessely_prime_seq"},
        {"sph_besseli", static_cast<BesselFunction>(&quorvane::sph_besseli), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_besseli), RealAxis::integer_order, RealAxis::integer_order,
         "The modified spherical Bessel function of the first kind i_n(z).",
         "i_n(z) = sqrt(pi/(2z)) I_(n+1/2)(z) (DLMF 10.47.7), any real order n.\n"
         "Integer orders are free of the cut and real on the real axis.\n",
         "exp(-|Re z|)",
         ">>> qv.sph_besseli(2, np.linspace(0, 10, 5))\n"
         ">>> qv.sph_besseli_seq(0, 10, 3.0 + 0.5j)           # n = 0 .. 9\n",
         "sph_besseli_prime, sph_besseli_seq"},
        {"sph_besseli_prime", static_cast<BesselFunction>(&quorvane::sph_besseli_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_besseli_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative i_n'(z) of the modified spherical Bessel function of the first kind.",
         "d/dz i_n(z) from the members n-1, n, n+1 (DLMF 10.51), by the recurrence\n"
         "form with the least rounding at each point. Scaled: the derivative times\n"
         "the factor of i_n. At z = 0 the exact limit.\n",
         "exp(-|Re z|)",
         ">>> qv.sph_besseli_prime(1, [0.5, 2.0 + 1j])\n",
         "sph_besseli, sph_besseli_prime_seq"},
        {"sph_besselk", static_cast<BesselFunction>(&quorvane::sph_besselk), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_besselk), RealAxis::integer_order, RealAxis::integer_order,
         "The modified spherical Bessel function of the second kind k_n(z).",
         "k_n(z) = sqrt(pi/(2z)) K_(n+1/2)(z) (DLMF 10.47.9), any real order n.\n"
         "Integer orders are free of the cut and real on the real axis.\n"
         "k_n has the factor sqrt(pi/(2z)), so k_0(z) = (pi/2) exp(-z)/z.\n",
         "exp(z)",
         ">>> qv.sph_besselk(2, np.linspace(0, 10, 5))\n"
         ">>> qv.sph_besselk_seq(0, 10, 3.0 + 0.5j)           # n = 0 .. 9\n",
         "sph_besselk_prime, sph_besselk_seq"},
        {"sph_besselk_prime", static_cast<BesselFunction>(&quorvane::sph_besselk_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_besselk_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative k_n'(z) of the modified spherical Bessel function of the second kind.",
         "d/dz k_n(z) from the members n-1, n, n+1 (DLMF 10.51), by the recurrence\n"
         "form with the least rounding at each point. Scaled: the derivative times\n"
         "the factor of k_n. At z = 0 the exact limit.\n",
         "exp(z)",
         ">>> qv.sph_besselk_prime(1, [0.5, 2.0 + 1j])\n",
         "sph_besselk, sph_besselk_prime_seq"},
        {"sph_hankel1", static_cast<BesselFunction>(&quorvane::sph_hankel1), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_hankel1), RealAxis::none, RealAxis::none,
         "The spherical Hankel function of the first kind h1_n(z).",
         "h1_n(z) = sqrt(pi/(2z)) H1_(n+1/2)(z) = j_n(z) + i y_n(z) (DLMF 10.47.5),\n"
         "any real order n.\n",
         "exp(-i z)",
         ">>> qv.sph_hankel1(2, np.linspace(1, 10, 4))\n"
         ">>> qv.sph_hankel1_seq(0, 10, 3.0 + 0.5j)           # n = 0 .. 9\n",
         "sph_hankel1_prime, sph_hankel1_seq"},
        {"sph_hankel1_prime", static_cast<BesselFunction>(&quorvane::sph_hankel1_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_hankel1_prime), RealAxis::none, RealAxis::none,
         "Derivative h1_n'(z) of the spherical Hankel function of the first kind.",
         "d/dz h1_n(z) from the members n-1, n, n+1 (DLMF 10.51), by the recurrence\n"
         "form with the least rounding at each point. Scaled: the derivative times\n"
         "the factor of h1_n. At z = 0 the exact limit.\n",
         "exp(-i z)",
         ">>> qv.sph_hankel1_prime(1, [0.5, 2.0 + 1j])\n",
         "sph_hankel1, sph_hankel1_prime_seq"},
        {"sph_hankel2", static_cast<BesselFunction>(&quorvane::sph_hankel2), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_hankel2), RealAxis::none, RealAxis::none,
         "The spherical Hankel function of the second kind h2_n(z).",
         "h2_n(z) = sqrt(pi/(2z)) H2_(n+1/2)(z) = j_n(z) - i y_n(z) (DLMF 10.47.6),\n"
         "any real order n.\n",
         "exp(i z)",
         ">>> qv.sph_hankel2(2, np.linspace(1, 10, 4))\n"
         ">>> qv.sph_hankel2_seq(0, 10, 3.0 + 0.5j)           # n = 0 .. 9\n",
         "sph_hankel2_prime, sph_hankel2_seq"},
        {"sph_hankel2_prime", static_cast<BesselFunction>(&quorvane::sph_hankel2_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::sph_hankel2_prime), RealAxis::none, RealAxis::none,
         "Derivative h2_n'(z) of the spherical Hankel function of the second kind.",
         "d/dz h2_n(z) from the members n-1, n, n+1 (DLMF 10.51), by the recurrence\n"
         "form with the least rounding at each point. Scaled: the derivative times\n"
         "the factor of h2_n. At z = 0 the exact limit.\n",
         "exp(i z)",
         ">>> qv.sph_hankel2_prime(1, [0.5, 2.0 + 1j])\n",
         "sph_hankel2, sph_hankel2_prime_seq"},
        {"riccati_psi", static_cast<BesselFunction>(&quorvane::riccati_psi), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::riccati_psi), RealAxis::integer_order, RealAxis::integer_order,
         "Riccati-Bessel function psi_n(z) = z j_n(z).",
         "psi_n(z) = z j_n(z), any real order n; scaled with the factor of j_n.\n"
         "At z = 0 the exact limit.\n",
         "exp(-|Im z|)",
         ">>> qv.riccati_psi_seq(0, 41, 15.0 + 2.0j)          # n = 0 .. 40 at one argument\n",
         "riccati_psi_prime, sph_besselj, riccati_psi_seq"},
        {"riccati_psi_prime", static_cast<BesselFunction>(&quorvane::riccati_psi_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::riccati_psi_prime), RealAxis::integer_order, RealAxis::integer_order,
         "Derivative psi_n'(z) of the Riccati-Bessel function psi_n.",
         "psi_n'(z) = z j_(n-1)(z) - n j_n(z) = (n+1) j_n(z) - z j_(n+1)(z), by the form\n"
         "with the least rounding at each point; scaled with the factor of j_n.\n",
         "exp(-|Im z|)",
         ">>> qv.riccati_psi_prime_seq(0, 41, 15.0 + 2.0j)\n",
         "riccati_psi, riccati_psi_prime_seq"},
        {"riccati_xi", static_cast<BesselFunction>(&quorvane::riccati_xi), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::riccati_xi), RealAxis::none, RealAxis::none,
         "Riccati-Bessel function xi_n(z) = z h1_n(z).",
         "xi_n(z) = z h1_n(z), any real order n; scaled with the factor of h1_n.\n"
         "At z = 0 the exact limit.\n",
         "exp(-i z)",
         ">>> qv.riccati_xi_seq(0, 41, 15.0 + 2.0j)          # n = 0 .. 40 at one argument\n",
         "riccati_xi_prime, sph_hankel1, riccati_xi_seq"},
        {"riccati_xi_prime", static_cast<BesselFunction>(&quorvane::riccati_xi_prime), nullptr, 0,
         static_cast<SequenceFunction>(&quorvane::riccati_xi_prime), RealAxis::none, RealAxis::none,
         "Derivative xi_n'(z) of the Riccati-Bessel function xi_n.",
         "xi_n'(z) = z h1_(n-1)(z) - n h1_n(z) = (n+1) h1_n(z) - z h1_(n+1)(z), by the form\n"
         "with the least rounding at each point; scaled with the factor of h1_n.\n",
         "exp(-i z)",
         ">>> qv.riccati_xi_prime_seq(0, 41, 15.0 + 2.0j)\n",
         "riccati_xi, riccati_xi_prime_seq"},
    }};
    return table;
}

// The variants of each function: plain/scaled x values/values-and-flags.
constexpr int variant_count = 4;
constexpr int ufunc_count = function_count * variant_count;

bool scaled_variant(int variant) { return (variant & 1) != 0; }
bool flags_variant(int variant) { return (variant & 2) != 0; }

std::string variant_name(const char* base, int variant, const char* infix = "") {
    return std::string(base) + (scaled_variant(variant) ? "_scaled" : "") + infix +
           (flags_variant(variant) ? "_flags" : "");
}

Kernel kernel_of(const Description& d, bool scaled) {
    Kernel k;
    k.bessel = d.bessel;
    k.airy = d.airy;
    k.derivative = d.derivative;
    k.scaling = scaled ? Scaling::scaled : Scaling::plain;
    k.real = scaled ? d.real_scaled : d.real_plain;
    return k;
}

// ---------------------------------------------------------------------------------------------
// The thread count of the loops, and how a loop call is split.

std::atomic<int> thread_setting{1};
constexpr int max_threads = 256;
// A loop call goes on several threads from 2 * min_chunk elements on: even the cheapest
// evaluations (~0.2 us each) then take far longer than handing out a chunk.
constexpr npy_intp min_chunk = 1024;
// Chunks are at most this many evaluations, so that a cancelled call stops within a few ms
// (the caller looks for signals between its chunks) and the threads stay evenly loaded.
constexpr npy_intp max_chunk = 4096;

int planned_threads(npy_intp work) {
    const int setting = thread_setting.load(std::memory_order_relaxed);
    if (setting <= 1 || work < 2 * min_chunk) return 1;
    return static_cast<int>(std::min<npy_intp>(setting, work / min_chunk));
}

// Elements per chunk for `count` elements of `weight` evaluations each on `threads` threads.
npy_intp chunk_size(npy_intp count, npy_intp weight, int threads) {
    const npy_intp work = count * weight;
    const npy_intp target = std::clamp<npy_intp>(work / (4 * threads), 256, max_chunk);
    return std::max<npy_intp>(1, target / weight);
}

// ---------------------------------------------------------------------------------------------
// What a loop call tells Python: signals (Ctrl-C) and, under quorvane.errstate, the flags it
// produced. Both need the GIL, which the loop takes for the moment it talks to Python.

// The main thread (only it handles signals), found at import.
unsigned long main_thread_ident = 0;

// The package's warning hook quorvane._report_flags(name, counts), and how many
// quorvane.errstate blocks are active in the process (the loops call the hook only then; the
// hook reads the calling context's own settings).
PyObject* warning_hook = nullptr;
std::atomic<int> errstate_blocks{0};

// Set when a loop call left a Python exception (KeyboardInterrupt, a warning turned into an
// error, MemoryError): NumPy goes on calling the loop for the rest of the ufunc call (one
// call per buffer), which then returns at once; NumPy raises the exception when it is done.
thread_local bool exception_pending = false;

// Whether the loop may evaluate (no exception of this ufunc call is pending).
bool no_exception_pending() {
    if (!exception_pending) return true;
    const PyGILState_STATE gil = PyGILState_Ensure();
    const bool pending = PyErr_Occurred() != nullptr;
    PyGILState_Release(gil);
    if (!pending) exception_pending = false;
    return !pending;
}

// Between chunks on the calling thread: at most every 50 ms (across the loop calls of one
// thread), the main thread runs Python's signal handlers; true when one raised (Ctrl-C).
thread_local std::chrono::steady_clock::time_point last_signal_check{};

bool interrupted(void*) {
    if (PyThread_get_thread_ident() != main_thread_ident) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_signal_check < std::chrono::milliseconds(50)) return false;
    last_signal_check = now;
    const PyGILState_STATE gil = PyGILState_Ensure();
    const bool raised = PyErr_CheckSignals() < 0;
    PyGILState_Release(gil);
    if (raised) exception_pending = true;
    return raised;
}

// How many elements of a loop call had each flag.
using FlagCounts = std::array<npy_intp, 6>;

void count_flag(FlagCounts& counts, Flag flag) {
    const auto index = static_cast<unsigned>(flag);
    if (index < counts.size()) ++counts[index];
}

// The flag counts of a loop call, summed over its chunks.
struct SharedCounts {
    std::array<std::atomic<npy_intp>, 6> counts{};

    void add(const FlagCounts& chunk) {
        for (std::size_t k = 1; k < chunk.size(); ++k)
            if (chunk[k] != 0) counts[k].fetch_add(chunk[k], std::memory_order_relaxed);
    }
};

// Under quorvane.errstate: hands the counts of the flags other than 0 to the warning hook
// (which warns, or raises when the warning filter says so).
void report_flags(const char* name, const SharedCounts& shared) {
    if (errstate_blocks.load(std::memory_order_relaxed) == 0 || warning_hook == nullptr) return;
    FlagCounts counts{};
    bool any = false;
    for (std::size_t k = 1; k < counts.size(); ++k) {
        counts[k] = shared.counts[k].load(std::memory_order_relaxed);
        any = any || counts[k] != 0;
    }
    if (!any) return;
    const PyGILState_STATE gil = PyGILState_Ensure();
    PyObject* result = PyObject_CallFunction(warning_hook, "s(nnnnnn)", name, counts[0],
                                             counts[1], counts[2], counts[3], counts[4],
                                             counts[5]);
    if (result == nullptr) exception_pending = true;
    Py_XDECREF(result);
    PyGILState_Release(gil);
}

// Runs one loop call's chunks on the calling thread and the pool, then reports to Python.
void run_loop_call(npy_intp count, npy_intp weight, quorvane::python::ChunkBody body,
                   void* context, const char* name, const SharedCounts& counts) {
    const int threads = planned_threads(count * weight);
    quorvane::python::run_chunks(count, chunk_size(count, weight, threads), threads - 1, body,
                                 context, interrupted, nullptr);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (!exception_pending) report_flags(name, counts);
}

// ---------------------------------------------------------------------------------------------
// The elementwise loops. Operands: [nu,] z, value [, flag]; nu float64, z float64 or
// complex128, value float64 (real loop) or complex128, flag int8. Elements are read and
// written through memcpy (no alignment assumed).

struct LoopCall {
    char* const* args;
    const npy_intp* steps;
    const Kernel* kernel;
    SharedCounts counts;
};

// Part: the type of z's parts (float for float32 and complex64 input, read without NumPy
// casting the input in buffers; every float is a double exactly, so the values are those of
// the double loops).
template <bool has_order, bool complex_z, bool with_flags, bool real_value, class Part>
void evaluate_chunk(void* context, std::ptrdiff_t begin, std::ptrdiff_t end) {
    auto& call = *static_cast<LoopCall*>(context);
    const Kernel& kernel = *call.kernel;
    char* const* args = call.args;
    const npy_intp* steps = call.steps;
    constexpr int z_arg = has_order ? 1 : 0;
    const char* nu_ptr = has_order ? args[0] + begin * steps[0] : nullptr;
    const char* z_ptr = args[z_arg] + begin * steps[z_arg];
    char* value_ptr = args[z_arg + 1] + begin * steps[z_arg + 1];
    char* flag_ptr = with_flags ? args[z_arg + 2] + begin * steps[z_arg + 2] : nullptr;
    FlagCounts counts{};
    for (std::ptrdiff_t i = begin; i < end; ++i) {
        double nu = 0.0;
        if constexpr (has_order) std::memcpy(&nu, nu_ptr, sizeof nu);
        Part parts[2] = {0, 0};
        std::memcpy(parts, z_ptr, complex_z ? 2 * sizeof(Part) : sizeof(Part));
        const double zparts[2] = {parts[0], parts[1]};
        Flag flag = Flag::normal;
        if constexpr (real_value) {
            double value = std::numeric_limits<double>::quiet_NaN();
            if (real_at(kernel.real, nu, zparts[0]))
                value = kernel(nu, complex(zparts[0], 0.0), &flag).real();
            else
                flag = Flag::input_error;
            std::memcpy(value_ptr, &value, sizeof value);
        } else {
            const complex v = kernel(nu, complex(zparts[0], zparts[1]), &flag);
            const double vparts[2] = {v.real(), v.imag()};
            std::memcpy(value_ptr, vparts, sizeof vparts);
        }
        count_flag(counts, flag);
        if constexpr (with_flags) {
            const auto f = static_cast<std::int8_t>(flag);
            std::memcpy(flag_ptr, &f, 1);
            flag_ptr += steps[z_arg + 2];
        }
        if constexpr (has_order) nu_ptr += steps[0];
        z_ptr += steps[z_arg];
        value_ptr += steps[z_arg + 1];
    }
    call.counts.add(counts);
    std::feclearexcept(FE_ALL_EXCEPT);
}

template <bool has_order, bool complex_z, bool with_flags, bool real_value, class Part>
void ufunc_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    if (!no_exception_pending()) return;
    LoopCall call{args, steps, static_cast<const Kernel*>(data), {}};
    run_loop_call(dimensions[0], 1,
                  evaluate_chunk<has_order, complex_z, with_flags, real_value, Part>, &call,
                  call.kernel->name, call.counts);
}

// The loops of a function variant, in the order NumPy tries them: z float32, float64,
// complex64, complex128 (a float32 or complex64 z takes its own loop rather than being cast
// to the next one in buffers; the results are float64 or complex128 either way).
constexpr int elementwise_loop_count = 4;
constexpr std::array<int, elementwise_loop_count> elementwise_z_types = {
    NPY_FLOAT, NPY_DOUBLE, NPY_CFLOAT, NPY_CDOUBLE};

template <bool has_order, bool with_flags>
std::array<PyUFuncGenericFunction, elementwise_loop_count> elementwise_loops(bool real_loop) {
    return {real_loop ? ufunc_loop<has_order, false, with_flags, true, float>
                      : ufunc_loop<has_order, false, with_flags, false, float>,
            real_loop ? ufunc_loop<has_order, false, with_flags, true, double>
                      : ufunc_loop<has_order, false, with_flags, false, double>,
            ufunc_loop<has_order, true, with_flags, false, float>,
            ufunc_loop<has_order, true, with_flags, false, double>};
}

// ---------------------------------------------------------------------------------------------
// The sequence loops (gufuncs nu0, z -> values(n) [, flags(n)]): member k is the function of
// order nu0 + k, the C++ API's sequence form. The real loop gives the real parts, or NaN with
// flag 1 for every member where the values are not real (x < 0 at a non-integer nu0 for J
// and I, x < 0 for Y and K).

struct SequenceCall {
    char* const* args;
    const npy_intp* steps;     // outer steps of nu0, z, values [, flags], then core steps
    npy_intp members;
    const SequenceKernel* kernel;
    SharedCounts counts;
    std::atomic<bool> out_of_memory{false};
};

template <bool complex_z, bool with_flags, bool real_value>
void sequence_chunk(void* context, std::ptrdiff_t begin, std::ptrdiff_t end) {
    auto& call = *static_cast<SequenceCall*>(context);
    const SequenceKernel& kernel = *call.kernel;
    const npy_intp m = call.members;
    const npy_intp* steps = call.steps;
    constexpr int nargs = with_flags ? 4 : 3;
    const npy_intp value_step = steps[nargs];
    const npy_intp flag_step = with_flags ? steps[nargs + 1] : 0;
    // Values go straight into a contiguous, aligned complex output; else through `scratch`.
    // The flags always go through `flags` (the API's Flag is wider than int8).
    std::vector<complex> scratch;
    std::vector<Flag> flags;
    try {
        flags.resize(static_cast<std::size_t>(m));
        if (real_value || value_step != sizeof(complex)) scratch.resize(static_cast<std::size_t>(m));
    } catch (const std::bad_alloc&) {
        call.out_of_memory.store(true);
        return;
    }
    FlagCounts counts{};
    for (std::ptrdiff_t i = begin; i < end; ++i) {
        double nu = 0.0;
        std::memcpy(&nu, call.args[0] + i * steps[0], sizeof nu);
        double zparts[2] = {0.0, 0.0};
        std::memcpy(zparts, call.args[1] + i * steps[1],
                    complex_z ? 2 * sizeof(double) : sizeof(double));
        char* value_ptr = call.args[2] + i * steps[2];
        const bool direct = scratch.empty() &&
                            reinterpret_cast<std::uintptr_t>(value_ptr) % alignof(complex) == 0;
        complex* values = direct ? reinterpret_cast<complex*>(value_ptr) : scratch.data();
        if (scratch.empty() && !direct) {
            try {
                scratch.resize(static_cast<std::size_t>(m));
            } catch (const std::bad_alloc&) {
                call.out_of_memory.store(true);
                return;
            }
            values = scratch.data();
        }
        const std::span<complex> out(values, static_cast<std::size_t>(m));
        if (real_value && !real_at(kernel.real, nu, zparts[0])) {
            std::fill(out.begin(), out.end(), complex(std::numeric_limits<double>::quiet_NaN(), 0.0));
            std::fill(flags.begin(), flags.end(), Flag::input_error);
        } else {
            kernel.function(nu, complex(zparts[0], zparts[1]), out, kernel.scaling, flags);
        }
        if (values != reinterpret_cast<complex*>(value_ptr)) {
            for (npy_intp k = 0; k < m; ++k) {
                if constexpr (real_value) {
                    const double re = values[k].real();
                    std::memcpy(value_ptr + k * value_step, &re, sizeof re);
                } else {
                    const double vparts[2] = {values[k].real(), values[k].imag()};
                    std::memcpy(value_ptr + k * value_step, vparts, sizeof vparts);
                }
            }
        }
        char* flag_ptr = with_flags ? call.args[3] + i * steps[3] : nullptr;
        for (npy_intp k = 0; k < m; ++k) {
            count_flag(counts, flags[static_cast<std::size_t>(k)]);
            if constexpr (with_flags) {
                const auto f = static_cast<std::int8_t>(flags[static_cast<std::size_t>(k)]);
                std::memcpy(flag_ptr + k * flag_step, &f, 1);
            }
        }
    }
    call.counts.add(counts);
    std::feclearexcept(FE_ALL_EXCEPT);
}

template <bool complex_z, bool with_flags, bool real_value>
void sequence_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    if (!no_exception_pending()) return;
    const npy_intp members = dimensions[1];
    if (dimensions[0] == 0 || members == 0) return;
    SequenceCall call{args, steps, members, static_cast<const SequenceKernel*>(data), {}};
    run_loop_call(dimensions[0], members, sequence_chunk<complex_z, with_flags, real_value>,
                  &call, call.kernel->name, call.counts);
    if (call.out_of_memory.load()) {
        const PyGILState_STATE gil = PyGILState_Ensure();
        PyErr_NoMemory();
        exception_pending = true;
        PyGILState_Release(gil);
    }
}

template <bool with_flags>
std::array<PyUFuncGenericFunction, 2> sequence_loops(bool real_loop) {
    return {real_loop ? sequence_loop<false, with_flags, true> : sequence_loop<false, with_flags, false>,
            sequence_loop<true, with_flags, false>};
}

// ---------------------------------------------------------------------------------------------
// Registration. All storage handed to NumPy lives for the life of the process.

constexpr int sequence_family_count = 6 + 22;  // the Bessel and Hankel functions, the derived ones
constexpr int sequence_count = sequence_family_count * variant_count;

// What NumPy keeps of one ufunc or gufunc: its two loops, their data and types, name, doc.
struct Registered {
    std::array<PyUFuncGenericFunction, elementwise_loop_count> functions{};
    std::array<void*, elementwise_loop_count> data{};
    std::array<char, 4 * elementwise_loop_count> types{};
    std::string name;
    std::string doc;
};

struct UfuncStorage {
    std::array<Kernel, ufunc_count> kernels;
    std::array<Registered, ufunc_count> ufuncs;
    std::array<SequenceKernel, sequence_count> sequence_kernels;
    std::array<Registered, sequence_count> sequences;
};

UfuncStorage& storage() {
    static UfuncStorage* s = new UfuncStorage();  // never freed: NumPy keeps pointers into it
    return *s;
}

std::string docstring(const Description& d, bool scaled, bool with_flags) {
    const bool bessel = d.bessel != nullptr;
    const RealAxis real = scaled ? d.real_scaled : d.real_plain;
    std::string doc;
    doc += scaled ? std::string("Scaled ") + d.title : std::string(d.title);
    doc += "\n\n";
    doc += bessel ? "Parameters\n----------\nnu (x1) : array_like of float\n    Order, any real value.\n"
                  : "Parameters\n----------\n";
    doc += bessel ? "z (x2)" : "z (x)";
    doc += " : array_like of float or complex\n    Argument.\n";
    doc += "out, where, ... : the usual ufunc keywords.\n\n";
    doc += "Returns\n-------\n";
    if (real == RealAxis::none) {
        doc += "value : ndarray of complex128 (a real z is taken as z + 0i)\n";
    } else {
        doc += "value : ndarray of float64 for a real z, complex128 for a complex z\n";
        switch (real) {
            case RealAxis::whole:
                doc += "    (real for every real x).\n";
                break;
            case RealAxis::nonnegative:
                doc += "    A real x < 0 gives NaN with flag 1 (the value is not real there);\n"
                       "    pass a complex z (x + 0j) for the complex value.\n";
                break;
            default:
                doc += "    A real x < 0 at a non-integer order gives NaN with flag 1 (the value\n"
                       "    is not real there); pass a complex z (x + 0j) for the complex value.\n";
                break;
        }
        doc += "    The real value is the real part of the complex value at x + 0i, bit for\n"
               "    bit.\n";
    }
    if (with_flags)
        doc += "flag : ndarray of int8\n    The error flag of each element, a quorvane.Flag value.\n";
    doc += "\nDefinition\n----------\n";
    doc += d.definition;
    doc += "\n";
    doc += bessel ? bessel_branch : airy_branch;
    doc += "\nScaling\n-------\n";
    doc += std::string(scaled ? "This scaled form is the function multiplied by "
                              : "The scaled twin " + std::string(d.name) +
                                    "_scaled multiplies the function by ") +
           d.factor + ",\nwhich keeps it in range where the function itself would overflow.\n";
    doc += "\nFlags\n-----\n";
    if (with_flags) {
        doc += "0 normal; 1 input error (value NaN); 2 overflow, or |z| too small for K,\n"
               "H and Y (value inf+0j); 3 reduced precision; 4 no significance left\n"
               "(value still computed); 5 no convergence, or z has a NaN part (value NaN).\n"
               "See quorvane.Flag.\n";
    } else {
        doc += std::string("Values only; the twin ") + d.name + (scaled ? "_scaled" : "") +
               "_flags also returns the\nflag of each element (see quorvane.Flag). ";
        doc += "A value that overflows is inf,\nan input error or a failed evaluation NaN. ";
        doc += "No floating-point warnings are\nraised: the flags report every problem ";
        doc += "(quorvane.errstate turns them into\nwarnings).\n";
    }
    doc += "\nOn the positive real axis the imaginary part is exactly 0 for every function\n"
           "but the Hankel functions. Values are those of the C++ API and the plug-in\n"
           "module for the same inputs.\n";
    doc += "\nExamples\n--------\n>>> import numpy as np, quorvane as qv\n";
    doc += d.example;
    doc += "\nSee also\n--------\n";
    doc += variant_name(d.name, (scaled ? 0 : 1) | (with_flags ? 2 : 0)) + ", " +
           variant_name(d.name, (scaled ? 1 : 0) | (with_flags ? 0 : 2)) + ", " + d.see_also +
           ", quorvane.Flag, quorvane.errstate";
    return doc;
}

std::string sequence_docstring(const Description& d, bool scaled, bool with_flags) {
    std::string doc = "Sequence form of " + variant_name(d.name, scaled ? 1 : 0) +
                      " (the internal gufunc of " + variant_name(d.name, (scaled ? 1 : 0) |
                      (with_flags ? 2 : 0), "_seq") + ").";
    return doc;
}

// Fills the loop types of one Registered record: one loop per z type (the float64 order
// first when there is one; float64 values for a real z where real_values, else complex128;
// int8 flags).
void set_types(Registered& r, std::span<const int> z_types, bool has_order, bool real_values,
               bool with_flags) {
    char* types = r.types.data();
    for (const int z_type : z_types) {
        const bool real_z = z_type == NPY_FLOAT || z_type == NPY_DOUBLE;
        if (has_order) *types++ = NPY_DOUBLE;
        *types++ = static_cast<char>(z_type);
        *types++ = real_z && real_values ? NPY_DOUBLE : NPY_CDOUBLE;
        if (with_flags) *types++ = NPY_INT8;
    }
}

bool add_object(PyObject* module, const std::string& name, PyObject* ufunc) {
    if (ufunc == nullptr) return false;
    if (PyModule_AddObject(module, name.c_str(), ufunc) < 0) {
        Py_DECREF(ufunc);
        return false;
    }
    return true;
}

bool add_ufuncs(PyObject* module) {
    UfuncStorage& s = storage();
    int index = 0;
    int sequence_index = 0;
    for (const Description& d : descriptions()) {
        const bool bessel = d.bessel != nullptr;
        for (int variant = 0; variant < variant_count; ++variant, ++index) {
            const bool scaled = scaled_variant(variant);
            const bool with_flags = flags_variant(variant);
            Registered& r = s.ufuncs[index];
            s.kernels[index] = kernel_of(d, scaled);
            r.name = variant_name(d.name, variant);
            s.kernels[index].name = r.name.c_str();
            r.doc = docstring(d, scaled, with_flags);
            const bool real_loop = s.kernels[index].real != RealAxis::none;
            const int nin = bessel ? 2 : 1;
            const int nout = with_flags ? 2 : 1;
            set_types(r, elementwise_z_types, bessel, real_loop, with_flags);
            r.data.fill(&s.kernels[index]);
            if (bessel)
                r.functions = with_flags ? elementwise_loops<true, true>(real_loop)
                                         : elementwise_loops<true, false>(real_loop);
            else
                r.functions = with_flags ? elementwise_loops<false, true>(real_loop)
                                         : elementwise_loops<false, false>(real_loop);
            PyObject* ufunc = PyUFunc_FromFuncAndData(
                r.functions.data(), r.data.data(), r.types.data(), elementwise_loop_count, nin,
                nout, PyUFunc_None,
                r.name.c_str(), r.doc.c_str(), 0);
            if (!add_object(module, r.name, ufunc)) return false;

            if (d.sequence == nullptr) continue;
            if (sequence_index >= sequence_count) {  // sequence_family_count is out of date
                PyErr_SetString(PyExc_RuntimeError, "more sequence functions than registered slots");
                return false;
            }
            SequenceKernel& k = s.sequence_kernels[sequence_index];
            Registered& q = s.sequences[sequence_index];
            ++sequence_index;
            k.function = d.sequence;
            k.scaling = scaled ? Scaling::scaled : Scaling::plain;
            k.real = scaled ? d.real_scaled : d.real_plain;
            q.name = "_" + variant_name(d.name, variant, "_seq");
            k.name = q.name.c_str() + 1;
            q.doc = sequence_docstring(d, scaled, with_flags);
            static constexpr std::array<int, 2> sequence_z_types = {NPY_DOUBLE, NPY_CDOUBLE};
            set_types(q, sequence_z_types, true, k.real != RealAxis::none, with_flags);
            q.data = {&k, &k};
            const auto loops = with_flags ? sequence_loops<true>(k.real != RealAxis::none)
                                          : sequence_loops<false>(k.real != RealAxis::none);
            std::copy(loops.begin(), loops.end(), q.functions.begin());
            PyObject* gufunc = PyUFunc_FromFuncAndDataAndSignature(
                q.functions.data(), q.data.data(), q.types.data(), 2, 2, nout, PyUFunc_None,
                q.name.c_str(), q.doc.c_str(), 0, with_flags ? "(),()->(n),(n)" : "(),()->(n)");
            if (!add_object(module, q.name, gufunc)) return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Threads, and the warning hook.

PyObject* set_num_threads(PyObject*, PyObject* arg) {
    const long n = PyLong_AsLong(arg);
    if (n == -1 && PyErr_Occurred()) return nullptr;
    if (n < 1 || n > max_threads) {
        PyErr_Format(PyExc_ValueError, "the thread count must be between 1 and %d, not %ld",
                     max_threads, n);
        return nullptr;
    }
    thread_setting.store(static_cast<int>(n));
    quorvane::python::set_pool_limit(static_cast<int>(n) - 1);
    Py_RETURN_NONE;
}

PyObject* get_num_threads(PyObject*, PyObject*) { return PyLong_FromLong(thread_setting.load()); }

PyObject* pool_workers(PyObject*, PyObject*) {
    return PyLong_FromLong(quorvane::python::pool_workers());
}

// _set_warning_hook(function): the function the loops call under quorvane.errstate.
PyObject* set_warning_hook(PyObject*, PyObject* hook) {
    if (!PyCallable_Check(hook)) {
        PyErr_SetString(PyExc_TypeError, "the warning hook must be callable");
        return nullptr;
    }
    Py_INCREF(hook);
    PyObject* previous = warning_hook;
    warning_hook = hook;
    Py_XDECREF(previous);
    Py_RETURN_NONE;
}

// _errstate_blocks(delta): counts the active quorvane.errstate blocks; returns the count.
PyObject* errstate_count(PyObject*, PyObject* arg) {
    const long delta = PyLong_AsLong(arg);
    if (delta == -1 && PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(errstate_blocks.fetch_add(static_cast<int>(delta)) + delta);
}

// ---------------------------------------------------------------------------------------------
// The plug-in module through the host layer.

PyObject* host_error = nullptr;         // quorvane.HostError: the module's message
PyObject* module_load_error = nullptr;  // quorvane.ModuleLoadError: the loader's reason

// Modules opened so far, by directory (kept open for the life of the process; the map is only
// touched with the GIL held).
const quorvane::host::Module* open_module(const std::string& directory, std::string& error) {
    static auto* modules = new std::map<std::string, std::unique_ptr<quorvane::host::Module>>();
    auto found = modules->find(directory);
    if (found != modules->end()) return found->second.get();
    auto module = quorvane::host::Module::open(directory, "quorvane", error);
    if (!module) return nullptr;
    const quorvane::host::Module* result = module.get();
    (*modules)[directory] = std::move(module);
    return result;
}

// A contiguous float64 vector of exactly `count` elements from `object`, or null (error set).
PyArrayObject* double_vector(PyObject* object, npy_intp count) {
    auto* array = reinterpret_cast<PyArrayObject*>(PyArray_FROMANY(
        object, NPY_DOUBLE, 1, 1, NPY_ARRAY_C_CONTIGUOUS | NPY_ARRAY_ALIGNED));
    if (array == nullptr) return nullptr;
    if (PyArray_DIM(array, 0) != count) {
        Py_DECREF(array);
        PyErr_SetString(PyExc_ValueError, "host array data does not match its size");
        return nullptr;
    }
    return array;
}

// A host array as an ndarray of its shape (rows, columns): complex128 when the host array is
// complex, else float64.
PyObject* to_ndarray(vq_handle handle) {
    const std::int32_t rows = VQGETM(&handle);
    const std::int32_t columns = VQGETN(&handle);
    const bool is_complex = VQISCOMPLEX(&handle) == 1;
    npy_intp dims[2] = {rows, columns};
    PyObject* result = PyArray_New(&PyArray_Type, 2, dims, is_complex ? NPY_CDOUBLE : NPY_DOUBLE,
                                   nullptr, nullptr, 0, NPY_ARRAY_F_CONTIGUOUS, nullptr);
    if (result == nullptr) return nullptr;
    const std::int64_t count = static_cast<std::int64_t>(rows) * columns;
    auto* out = static_cast<double*>(PyArray_DATA(reinterpret_cast<PyArrayObject*>(result)));
    const double* re = VQGETPR(&handle);
    if (is_complex) {
        const double* im = VQGETPI(&handle);
        for (std::int64_t k = 0; k < count; ++k) {
            out[2 * k] = re[k];
            out[2 * k + 1] = im[k];
        }
    } else if (count > 0) {
        std::memcpy(out, re, sizeof(double) * static_cast<std::size_t>(count));
    }
    return result;
}

// _call(directory, nargout, inputs): inputs a sequence of (rows, columns, real, imag-or-None),
// real and imag the column-ordered elements. Returns the list of max(1, nargout) output slots
// (an ndarray, or None for a slot the module left empty).
// The plug-in module fills at most two outputs (values and flags). A call asking for more gets
// the host's message for the first slot left empty ("Output 3 not assigned by the call."),
// whatever the count: the call asks the module for one output more than it fills and no more,
// so that no count (up to 2**31 - 1 and beyond) makes the host allocate slots for it.
constexpr long long module_outputs = 2;

PyObject* host_call(PyObject*, PyObject* args) {
    const char* directory = nullptr;
    PyObject* nargout_object = nullptr;
    PyObject* inputs = nullptr;
    if (!PyArg_ParseTuple(args, "sO!O", &directory, &PyLong_Type, &nargout_object, &inputs))
        return nullptr;
    int overflow = 0;
    long long nargout = PyLong_AsLongLongAndOverflow(nargout_object, &overflow);
    if (nargout == -1 && PyErr_Occurred()) return nullptr;
    if (overflow < 0 || (overflow == 0 && nargout < 0)) {
        PyErr_SetString(PyExc_ValueError, "nargout must not be negative");
        return nullptr;
    }
    if (overflow > 0 || nargout > module_outputs + 1) nargout = module_outputs + 1;
    PyObject* sequence = PySequence_Fast(inputs, "inputs must be a sequence");
    if (sequence == nullptr) return nullptr;
    const Py_ssize_t input_count = PySequence_Fast_GET_SIZE(sequence);
    std::vector<quorvane::host::Array> arrays;
    std::vector<vq_handle> handles;
    for (Py_ssize_t i = 0; i < input_count; ++i) {
        PyObject* item = PySequence_Fast_GET_ITEM(sequence, i);
        int rows = 0, columns = 0;
        PyObject* real = nullptr;
        PyObject* imag = nullptr;
        if (!PyArg_ParseTuple(item, "iiOO", &rows, &columns, &real, &imag)) {
            Py_DECREF(sequence);
            return nullptr;
        }
        const bool is_complex = imag != Py_None;
        const npy_intp count = static_cast<npy_intp>(rows) * columns;
        auto array = quorvane::host::make_array(rows, columns, is_complex);
        if (!array) {
            Py_DECREF(sequence);
            PyErr_SetString(PyExc_MemoryError, "cannot create a host array");
            return nullptr;
        }
        vq_handle handle = array.get();
        for (int part = 0; part < (is_complex ? 2 : 1); ++part) {
            PyArrayObject* data = double_vector(part == 0 ? real : imag, count);
            if (data == nullptr) {
                Py_DECREF(sequence);
                return nullptr;
            }
            double* target = part == 0 ? VQGETPR(&handle) : VQGETPI(&handle);
            if (count > 0)
                std::memcpy(target, PyArray_DATA(data), sizeof(double) * static_cast<std::size_t>(count));
            Py_DECREF(data);
        }
        handles.push_back(handle);
        arrays.push_back(std::move(array));
    }
    Py_DECREF(sequence);

    std::string error;
    const quorvane::host::Module* module = open_module(directory, error);
    if (module == nullptr) {
        PyErr_SetString(module_load_error, error.c_str());
        return nullptr;
    }
    quorvane::host::CallOutcome outcome;
    Py_BEGIN_ALLOW_THREADS
    outcome = module->call(static_cast<std::int32_t>(nargout), handles);
    Py_END_ALLOW_THREADS
    if (outcome.failed) {
        PyObject* text = PyUnicode_DecodeUTF8(outcome.message.data(),
                                              static_cast<Py_ssize_t>(outcome.message.size()),
                                              "replace");
        if (text != nullptr) {
            PyErr_SetObject(host_error, text);
            Py_DECREF(text);
        }
        return nullptr;
    }
    PyObject* result = PyList_New(static_cast<Py_ssize_t>(outcome.outputs.size()));
    if (result == nullptr) return nullptr;
    for (std::size_t k = 0; k < outcome.outputs.size(); ++k) {
        PyObject* slot = nullptr;
        if (outcome.outputs[k]) {
            slot = to_ndarray(outcome.outputs[k].get());
            if (slot == nullptr) {
                Py_DECREF(result);
                return nullptr;
            }
        } else {
            Py_INCREF(Py_None);
            slot = Py_None;
        }
        PyList_SET_ITEM(result, static_cast<Py_ssize_t>(k), slot);
    }
    return result;
}

PyObject* live_host_objects(PyObject*, PyObject*) {
    return Py_BuildValue("(ll)", quorvane::host::live_arrays(), quorvane::host::live_blocks());
}

// ---------------------------------------------------------------------------------------------
// The benchmark baseline: _api_loop(name, nu, z) evaluates the named plain function with a
// plain C++ loop over the C++ API, one thread, GIL released. nu float64 and z complex128,
// contiguous, of one length (nu ignored by the Airy functions).

PyObject* api_loop(PyObject*, PyObject* args) {
    const char* name = nullptr;
    PyObject* nu_object = nullptr;
    PyObject* z_object = nullptr;
    if (!PyArg_ParseTuple(args, "sOO", &name, &nu_object, &z_object)) return nullptr;
    const Description* found = nullptr;
    for (const Description& d : descriptions())
        if (std::strcmp(d.name, name) == 0) found = &d;
    if (found == nullptr) {
        PyErr_Format(PyExc_ValueError, "unknown function %s", name);
        return nullptr;
    }
    const Kernel kernel = kernel_of(*found, false);
    auto* nu = reinterpret_cast<PyArrayObject*>(
        PyArray_FROMANY(nu_object, NPY_DOUBLE, 1, 1, NPY_ARRAY_C_CONTIGUOUS | NPY_ARRAY_ALIGNED));
    if (nu == nullptr) return nullptr;
    auto* z = reinterpret_cast<PyArrayObject*>(
        PyArray_FROMANY(z_object, NPY_CDOUBLE, 1, 1, NPY_ARRAY_C_CONTIGUOUS | NPY_ARRAY_ALIGNED));
    if (z == nullptr) {
        Py_DECREF(nu);
        return nullptr;
    }
    const npy_intp n = PyArray_DIM(z, 0);
    if (PyArray_DIM(nu, 0) != n) {
        Py_DECREF(nu);
        Py_DECREF(z);
        PyErr_SetString(PyExc_ValueError, "nu and z must have one length");
        return nullptr;
    }
    npy_intp dims[1] = {n};
    PyObject* out = PyArray_SimpleNew(1, dims, NPY_CDOUBLE);
    if (out != nullptr) {
        const double* nu_data = static_cast<const double*>(PyArray_DATA(nu));
        const complex* z_data = static_cast<const complex*>(PyArray_DATA(z));
        complex* values = static_cast<complex*>(PyArray_DATA(reinterpret_cast<PyArrayObject*>(out)));
        Py_BEGIN_ALLOW_THREADS
        for (npy_intp i = 0; i < n; ++i) values[i] = kernel(nu_data[i], z_data[i], nullptr);
        Py_END_ALLOW_THREADS
    }
    Py_DECREF(nu);
    Py_DECREF(z);
    return out;
}

// ---------------------------------------------------------------------------------------------

PyMethodDef methods[] = {
    {"set_num_threads", set_num_threads, METH_O,
     "set_num_threads(n)\n\nEvaluate large ufunc inputs on up to n threads (1 <= n <= 256): the\n"
     "calling thread and n - 1 workers of a pool started when first needed and kept (workers\n"
     "beyond a lowered count leave). The default is the number of cores available to the\n"
     "process, or the value of the environment variable QUORVANE_NUM_THREADS read at import.\n"
     "Results never depend on it.\n\n"
     "Example: quorvane.set_num_threads(4)\n\nSee also: get_num_threads"},
    {"get_num_threads", get_num_threads, METH_NOARGS,
     "get_num_threads()\n\nThe number of threads the ufuncs use for large inputs.\n\n"
     "See also: set_num_threads"},
    {"_call", host_call, METH_VARARGS,
     "_call(directory, nargout, inputs): one call of the plug-in module (see quorvane.call)."},
    {"_live_host_objects", live_host_objects, METH_NOARGS,
     "_live_host_objects(): (host arrays, VQCALLOC blocks) alive in the process."},
    {"_pool_workers", pool_workers, METH_NOARGS,
     "_pool_workers(): the worker threads of the ufunc loops alive now."},
    {"_set_warning_hook", set_warning_hook, METH_O,
     "_set_warning_hook(f): f(name, counts) is called under quorvane.errstate with the number of\n"
     "elements of each flag (counts[k] for flag k) of a loop call that produced flags."},
    {"_errstate_blocks", errstate_count, METH_O,
     "_errstate_blocks(delta): adds delta to the count of active quorvane.errstate blocks."},
    {"_api_loop", api_loop, METH_VARARGS,
     "_api_loop(name, nu, z): the plain C++ API loop over contiguous inputs (benchmark baseline)."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module_definition = {
    PyModuleDef_HEAD_INIT, "_quorvane",
    "Compiled part of the quorvane package: the ufuncs and the host-layer bridge.", -1, methods,
    nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit__quorvane(void) {
    import_array();
    import_umath();
    PyObject* module = PyModule_Create(&module_definition);
    if (module == nullptr) return nullptr;
    main_thread_ident = PyThread_get_thread_ident();
    if (PyObject* threading = PyImport_ImportModule("threading")) {
        PyObject* main = PyObject_CallMethod(threading, "main_thread", nullptr);
        PyObject* ident = main != nullptr ? PyObject_GetAttrString(main, "ident") : nullptr;
        if (ident != nullptr && PyLong_Check(ident)) main_thread_ident = PyLong_AsUnsignedLong(ident);
        Py_XDECREF(ident);
        Py_XDECREF(main);
        Py_DECREF(threading);
    }
    PyErr_Clear();
    host_error = PyErr_NewExceptionWithDoc(
        "quorvane.HostError",
        "The plug-in module ended the call with a message (KOLERRMSGTXT); str(error) is the\n"
        "message exactly as the module gave it.",
        nullptr, nullptr);
    module_load_error = PyErr_NewExceptionWithDoc(
        "quorvane.ModuleLoadError", "The plug-in module could not be loaded; the text says why.",
        PyExc_OSError, nullptr);
    if (host_error == nullptr || module_load_error == nullptr ||
        PyModule_AddObjectRef(module, "HostError", host_error) < 0 ||
        PyModule_AddObjectRef(module, "ModuleLoadError", module_load_error) < 0 ||
        !add_ufuncs(module)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
