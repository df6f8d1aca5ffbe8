// debye_exponent and airy_type_exponent against mpmath: the exponents of the uniform forms and
// the Airy point to about 106 bits (double-double references), and the double-double toolkit
// they are built on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "test_support.hpp"
#include "core/double_double.hpp"
#include "methods/uniform_methods.hpp"

using namespace quorvane::detail;
using uniform_test::Row;

namespace {
const Limits& limits = double_limits();
const double tol = limits.tolerance;

// |(hi + lo) − (ref_hi + ref_lo)| for complex values split in two, without forming a sum of
// large and small parts: the high parts agree to within rounding, so their difference is exact.
double split_error(complex hi, complex lo, complex ref_hi, complex ref_lo) {
    return std::abs((hi - ref_hi) + (lo - ref_lo));
}
complex column(const Row& row, const std::string& name) {
    return complex(row[(name + "_re").c_str()], row[(name + "_im").c_str()]);
}
complex column_low(const Row& row, const std::string& name) {
    return complex(row[(name + "_re_lo").c_str()], row[(name + "_im_lo").c_str()]);
}
}  // namespace

TEST(UniformExponent, CompanionsMatchReferenceToDoubleDouble) {
    const auto table =
        uniform_test::read_csv(std::string(QUORVANE_TEST_DATA) + "/uniform_exponent.csv");
    ASSERT_GT(table.rows.size(), 200u);
    // Errors in units of ε·(ν + |z|), the size of the error of the same exponent in doubles;
    // double-double leaves about 1e-16 of it.
    double worst_debye = 0.0, worst_airy = 0.0, worst_point = 0.0, worst_k_point = 0.0;
    int debye_rows = 0, airy_rows = 0, corrected_points = 0;
    constexpr double eps = 2.220446049250313e-16;
    for (const auto& values : table.rows) {
        const Row row{table, values};
        const double nu = row["nu"];
        const complex z(row["zre"], row["zim"]);
        const double size = eps * (nu + std::abs(z));
        const complex ref = column(row, "e");
        const complex ref_lo = column_low(row, "e");
        if (row["form"] == 1.0) {
            ++debye_rows;
            // Shift z: the exponent of I; shift 0 checks the rest D itself.
            complex hi, lo;
            debye_exponent(z, nu, complex(0.0, 0.0), hi, lo);
            const double e = split_error(hi, lo, ref, ref_lo) / size;
            EXPECT_LE(e, 1e-10) << "nu=" << nu << " z=" << z;
            worst_debye = std::max(worst_debye, e);
            complex hi_z, lo_z;
            debye_exponent(z, nu, z, hi_z, lo_z);
            // D + z against the reference plus z, formed in the same split way.
            const dd::real re = dd::two_sum(ref.real(), z.real()) + dd::real{ref_lo.real(), 0.0};
            const dd::real im = dd::two_sum(ref.imag(), z.imag()) + dd::real{ref_lo.imag(), 0.0};
            EXPECT_LE(split_error(hi_z, lo_z, complex(re.hi, im.hi), complex(re.lo, im.lo)) / size,
                      1e-10)
                << "shift z, nu=" << nu << " z=" << z;
            continue;
        }
        ++airy_rows;
        complex prefactor, argument, log_term, root_term, term_sum, slope_sum;
        airy_type_expansion(z, nu, true, limits, prefactor, argument, log_term, root_term, term_sum,
                            slope_sum);
        const complex a = column(row, "a");
        const complex a_lo = column_low(row, "a");
        for (int selector : {1, 2}) {
            complex hi, lo, point, point_low;
            airy_type_exponent(z, nu, selector == 1 ? Family::i : Family::k, complex(0.0, 0.0),
                               argument, hi, lo, point, point_low);
            // exponent_low carries √point·point_low besides the rest of the exponent.
            const complex correction = std::sqrt(complex(point.real(), point.imag() + 0.0)) *
                                       point_low;
            const double sign = selector == 1 ? 1.0 : -1.0;
            const double e =
                split_error(hi, lo - correction, sign * ref, sign * ref_lo) / size;
            EXPECT_LE(e, 1e-10) << "selector " << selector << " nu=" << nu << " zn=" << z;
            worst_airy = std::max(worst_airy, e);
            // The point: the true Airy argument (selector 1) or its rotation (selector 2), to
            // much better than ε relative to its size.
            const complex p_ref = selector == 1 ? a : column(row, "ka");
            const complex p_ref_lo = selector == 1 ? a_lo : column_low(row, "ka");
            const double pe = split_error(point, point_low, p_ref, p_ref_lo) /
                              (eps * std::max(1.0, std::abs(p_ref)));
            if (point_low != complex(0.0, 0.0)) ++corrected_points;
            EXPECT_LE(pe, point_low != complex(0.0, 0.0) ? 1e-3 : 1e3)
                << "selector " << selector << " nu=" << nu << " zn=" << z;
            (selector == 1 ? worst_point : worst_k_point) =
                std::max(selector == 1 ? worst_point : worst_k_point, pe);
        }
    }
    EXPECT_GT(debye_rows, 100);
    EXPECT_GT(airy_rows, 80);
    EXPECT_GT(corrected_points, 150);  // all but the points too near the turning point
    std::printf("worst errors in units of eps*(nu + |z|): Debye exponent %.2g, Airy-type "
                "exponent %.2g; Airy point in units of eps*|a|: %.2g (I), %.2g (K)\n",
                worst_debye, worst_airy, worst_point, worst_k_point);
}

TEST(UniformExponent, DoubleDoubleToolkit) {
    // exp and log invert each other (within |x| <= 600, where the low part of e^-x is still a
    // normal double); cos² + sin² = 1; √a·√a = a; products and quotients.
    for (double x : {-600.0, -37.25, -1.0, -1e-3, 0.0, 0.5, 3.0, 88.0, 600.0}) {
        const dd::real e = dd::exp(x);
        const dd::cplx l = dd::log(dd::cplx{e, {}});
        EXPECT_LE(std::fabs((l.re.hi - x) + l.re.lo), 1e-30 * std::max(1.0, std::fabs(x))) << x;
        EXPECT_LE(std::fabs(l.im.hi), 0.0) << x;
    }
    for (double t : {-3.14159, -2.0, -0.5, 1e-9, 0.75, 1.5707963267948966, 3.0, 3.141592653589793}) {
        dd::real c, s;
        dd::cos_sin(t, c, s);
        const dd::real one = c * c + s * s;
        EXPECT_LE(std::fabs((one.hi - 1.0) + one.lo), 1e-28) << t;
        EXPECT_NEAR(c.hi, std::cos(t), 2e-16) << t;
        EXPECT_NEAR(s.hi, std::sin(t), 2e-16) << t;
    }
    for (complex w : {complex(3.0, 4.0), complex(-2.5, 1e-3), complex(1e-5, -7.0),
                      complex(1234.5, -0.0), complex(-1.0, 0.0)}) {
        const dd::cplx a = dd::make(w);
        const dd::cplx r = dd::sqrt(a);
        const dd::cplx back = r * r - a;
        EXPECT_LE(std::abs(dd::high(back)), 1e-30 * std::abs(w)) << w;
        EXPECT_GE(r.re.hi, 0.0) << w;
        // exp(log w) = w: log's real part through exp, its imaginary part through cos/sin.
        const dd::cplx l = dd::log(a);
        dd::real c, s;
        dd::cos_sin(l.im.hi, c, s);
        // cos/sin of hi + lo = (c − s·lo, s + c·lo) to first order.
        c = c - s * l.im.lo;
        s = s + c * l.im.lo;
        const dd::real m = dd::exp(l.re.hi) * (dd::real{1.0, 0.0} + dd::real{l.re.lo, 0.0});
        const dd::cplx again{m * c, m * s};
        EXPECT_LE(std::abs(dd::high(again - a)), 1e-29 * std::abs(w)) << w;
        const dd::cplx q = (a * r) / r - a;
        EXPECT_LE(std::abs(dd::high(q)), 1e-30 * std::abs(w)) << w;
    }
}

TEST(UniformExponent, DoubleDoubleExpAndCosSinAgainstReference) {
    // e^x and cos/sin θ against mpmath at the edges of their table reductions (where the
    // remainders, and so the truncation of the series, are largest) and over their ranges:
    // e^x within 3e-32·max(1, |x|) relative (the reduction by k·ln 2 carries the rounding of
    // ln 2 to 106 bits, 4e-33, k times), cos θ and sin θ within 3e-32 absolute (they are used
    // on angles |θ| <= π, for the phase of a logarithm).
    const auto table =
        uniform_test::read_csv(std::string(QUORVANE_TEST_DATA) + "/double_double.csv");
    ASSERT_GT(table.rows.size(), 400u);
    double worst_exp = 0.0, worst_trig = 0.0;
    for (const auto& values : table.rows) {
        const Row row{table, values};
        const double x = row["x"];
        if (row["kind"] == 1.0) {
            const dd::real e = dd::exp(x);
            const double err =
                std::fabs((e.hi - row["hi"]) + (e.lo - row["lo"])) / std::fabs(row["hi"]);
            const double scaled_err = err / std::max(1.0, std::fabs(x));
            EXPECT_LE(scaled_err, 3e-32) << "exp(" << x << ")";
            worst_exp = std::max(worst_exp, scaled_err);
        } else {
            dd::real c, s;
            dd::cos_sin(x, c, s);
            const double err = std::max(std::fabs((c.hi - row["hi"]) + (c.lo - row["lo"])),
                                        std::fabs((s.hi - row["hi2"]) + (s.lo - row["lo2"])));
            EXPECT_LE(err, 3e-32) << "cos_sin(" << x << ")";
            worst_trig = std::max(worst_trig, err);
        }
    }
    std::printf("worst double-double exp (relative, over max(1, |x|)) %.2g, cos/sin (absolute) "
                "%.2g\n",
                worst_exp,
                worst_trig);
}
