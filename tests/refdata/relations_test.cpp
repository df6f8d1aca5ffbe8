// Identities between the outputs of tools/refgen.py over the whole plane (tests/data/relations.csv
// from tools/cases/relations.py): they check the generator itself (branches, the Hankel functions
// formed through K, the scaling factors, the envelopes), independently of the module.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "common/reference.hpp"

using quorvane::test::ReferenceValue;
using cplx = std::complex<double>;

namespace {

using Key = std::tuple<std::string, double, double, double, bool>;

struct Table {
    std::map<Key, ReferenceValue> rows;
    const ReferenceValue* find(const std::string& f, double nu, cplx z, bool scaled) const {
        const auto it = rows.find({f, nu, z.real(), z.imag(), scaled});
        return it == rows.end() || !quorvane::test::in_double_range(it->second) ? nullptr : &it->second;
    }
};

Table load(const std::string& name) {
    Table t;
    for (const auto& r : quorvane::test::load_reference(name)) {
        t.rows[{r.func, r.nu, r.z.real(), r.z.imag(), r.scaled}] = r;
    }
    return t;
}

// Orders up to 61 and |z| up to 300 over the whole plane (tools/cases/relations.py).
const Table& table() {
    static const Table t = load("relations.csv");
    return t;
}

// Orders 200.5 and 999.75, |z| up to 6000 (tools/cases/relations_large.py).
const Table& large_table() {
    static const Table t = load("relations_large.csv");
    return t;
}

// e^(i nu pi / 2) with nu reduced modulo 4 first (exact for the dyadic orders of the table).
cplx quarter_turns(double nu) {
    const double a = std::fmod(nu, 4.0) * (M_PI / 2);
    return {std::cos(a), std::sin(a)};
}

// x0 y1 - x1 y0 style cross product of two order pairs, with its error scale; false when a
// product leaves the double range.
bool cross(const ReferenceValue* a0, const ReferenceValue* a1, const ReferenceValue* b0,
           const ReferenceValue* b1, cplx& value, double& scale) {
    if (!a0 || !a1 || !b0 || !b1) return false;
    for (double l : {a1->log10abs + b0->log10abs, a0->log10abs + b1->log10abs}) {
        if (l > 300 || l < -300) return false;
    }
    const cplx p = a1->value * b0->value, q = a0->value * b1->value;
    value = p - q;
    scale = std::abs(p) + std::abs(q);
    return true;
}

void check_bessel_wronskians(const Table& t, std::size_t least) {
    quorvane::test::ErrorStats jy("J/Y"), ik("I/K"), hh("H1/H2");
    const cplx i(0.0, 1.0);
    for (const auto& [key, r] : t.rows) {
        const auto& [func, nu, zre, zim, scaled] = key;
        if (func != "K" || !t.rows.count({"K", nu + 1, zre, zim, scaled})) continue;
        const cplx z(zre, zim);
        cplx w;
        double scale;
        // J_{nu+1} Y_nu - J_nu Y_{nu+1} = 2/(pi z) (DLMF 10.5.4); scaled: times e^(-2|Im z|)
        if (cross(t.find("J", nu, z, scaled), t.find("J", nu + 1, z, scaled), t.find("Y", nu, z, scaled),
                  t.find("Y", nu + 1, z, scaled), w, scale)) {
            const cplx expected = 2.0 / (M_PI * z) * (scaled ? std::exp(-2 * std::fabs(zim)) : 1.0);
            jy.add(std::abs(w - expected) / scale, r);
        }
        // I_nu K_{nu+1} + I_{nu+1} K_nu = 1/z (DLMF 10.28.2); scaled: times e^(z - |Re z|)
        if (cross(t.find("I", nu, z, scaled), t.find("I", nu + 1, z, scaled), t.find("K", nu, z, scaled),
                  t.find("K", nu + 1, z, scaled), w, scale)) {
            // cross gives I_{nu+1} K_nu - I_nu K_{nu+1}; recombine with a plus sign
            const cplx p = t.find("I", nu + 1, z, scaled)->value * t.find("K", nu, z, scaled)->value;
            const cplx q = t.find("I", nu, z, scaled)->value * t.find("K", nu + 1, z, scaled)->value;
            const cplx expected = 1.0 / z * (scaled ? std::exp(z - std::fabs(zre)) : 1.0);
            ik.add(std::abs(p + q - expected) / scale, r);
        }
        // H1_{nu+1} H2_nu - H1_nu H2_{nu+1} = -4i/(pi z) (DLMF 10.5.5); the scaling factors cancel
        if (cross(t.find("H1", nu, z, scaled), t.find("H1", nu + 1, z, scaled),
                  t.find("H2", nu, z, scaled), t.find("H2", nu + 1, z, scaled), w, scale)) {
            hh.add(std::abs(w - (-4.0 * i / (M_PI * z))) / scale, r);
        }
    }
    std::printf("%s\n%s\n%s\n", jy.summary().c_str(), ik.summary().c_str(), hh.summary().c_str());
    EXPECT_GE(jy.count(), least);
    EXPECT_GE(ik.count(), least);
    EXPECT_GE(hh.count(), least);
    EXPECT_LT(jy.max(), 1e-15) << jy.worst_case();
    EXPECT_LT(ik.max(), 1e-15) << ik.worst_case();
    EXPECT_LT(hh.max(), 1e-15) << hh.worst_case();
}

TEST(RefgenRelations, BesselWronskians) { check_bessel_wronskians(table(), 100); }

TEST(RefgenRelations, BesselWronskiansLargeOrderAndArgument) {
    const Table& t = large_table();
    EXPECT_EQ(t.rows.size(), 504u);
    check_bessel_wronskians(t, 30);
    for (const auto& [key, r] : t.rows) EXPECT_GE(r.env, std::abs(r.value) * (1 - 1e-15)) << describe(r);
}

// I(nu, z) = e^(-i nu pi/2) J(nu, iz) for -pi < arg z <= pi/2, e^(i nu pi/2) J(nu, -iz) otherwise
// (DLMF 10.27.6); the scaling factors agree. The envelopes are built to agree too.
TEST(RefgenRelations, IIsRotatedJ) {
    const Table& t = table();
    quorvane::test::ErrorStats stats("I vs J(iz)");
    for (const auto& [key, r] : t.rows) {
        const auto& [func, nu, zre, zim, scaled] = key;
        if (func != "I" || !quorvane::test::in_double_range(r)) continue;
        const bool upper = zim < 0 || (zim == 0 && zre > 0) || (zim > 0 && zre >= 0);
        const cplx w = upper ? cplx(-zim, zre) : cplx(zim, -zre);
        const ReferenceValue* j = t.find("J", nu, w, scaled);
        if (!j) continue;
        const cplx phase = upper ? std::conj(quarter_turns(nu)) : quarter_turns(nu);
        stats.add(quorvane::test::envelope_error(phase * j->value, r), r);
        EXPECT_NEAR(j->env, r.env, 1e-13 * r.env) << describe(r);
    }
    std::printf("%s\n", stats.summary().c_str());
    EXPECT_GT(stats.count(), 100u);
    EXPECT_LT(stats.max(), 1e-15) << stats.worst_case();
}

// Ai Bi' - Ai' Bi = 1/pi (DLMF 9.2.7); scaled: times e^(zeta - |Re zeta|).
TEST(RefgenRelations, AiryWronskian) {
    const Table& t = table();
    quorvane::test::ErrorStats stats("Airy Wronskian");
    for (const auto& [key, r] : t.rows) {
        const auto& [func, nu, zre, zim, scaled] = key;
        if (func != "Ai") continue;
        const cplx z(zre, zim);
        cplx w;
        double scale;
        if (!cross(t.find("Aip", nu, z, scaled), t.find("Ai", nu, z, scaled), t.find("Bip", nu, z, scaled),
                   t.find("Bi", nu, z, scaled), w, scale)) {
            continue;
        }
        const cplx zeta = 2.0 / 3.0 * z * std::sqrt(z);
        const cplx expected = 1.0 / M_PI * (scaled ? std::exp(zeta - std::fabs(zeta.real())) : 1.0);
        // The factor formed here in doubles has a phase error of about eps |Im zeta|: where that
        // is large, compare moduli only.
        const bool phase_unreliable = scaled && std::fabs(zeta.imag()) > 4.0;
        const double error = phase_unreliable ? std::fabs(std::abs(w) - std::abs(expected))
                                              : std::abs(w - expected);
        stats.add(error / scale, r);
    }
    std::printf("%s\n", stats.summary().c_str());
    EXPECT_GT(stats.count(), 100u);
    EXPECT_LT(stats.max(), 1e-15) << stats.worst_case();
}

// log10 |scaled| = log10 |plain| + log10 |factor|, also where the plain value leaves the double
// range; and every envelope is at least |value|.
TEST(RefgenRelations, ScaledAgainstPlain) {
    const Table& t = table();
    int checked = 0;
    for (const auto& [key, s] : t.rows) {
        EXPECT_GE(s.env, std::abs(s.value) * (1 - 1e-15)) << describe(s);
        const auto& [func, nu, zre, zim, scaled] = key;
        if (!scaled) continue;
        const auto it = t.rows.find({func, nu, zre, zim, false});
        if (it == t.rows.end()) continue;
        const cplx z(zre, zim);
        const double zeta_re = (2.0 / 3.0 * z * std::sqrt(z)).real();
        const std::map<std::string, double> log_factor = {
            {"J", -std::fabs(zim)}, {"Y", -std::fabs(zim)}, {"I", -std::fabs(zre)}, {"K", zre},
            {"H1", zim}, {"H2", -zim}, {"Ai", zeta_re}, {"Aip", zeta_re},
            {"Bi", -std::fabs(zeta_re)}, {"Bip", -std::fabs(zeta_re)}};
        const double shift = log_factor.at(func) / M_LN10;
        EXPECT_NEAR(s.log10abs, it->second.log10abs + shift, 1e-12 * (1 + std::fabs(shift))) << describe(s);
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
