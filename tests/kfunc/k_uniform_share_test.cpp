// k_uniform's share of a single member's expansion (KPair::uniform, for Y of large order): the
// continued evaluation from −zr that takes the direct evaluation's expansion at zr gives the
// same bits as one that expands itself, in both forms, both scalings and both rotations; and a
// share for another argument or order is not taken.
#include <gtest/gtest.h>

#include <cstring>

#include "core/core.hpp"
#include "select/select.hpp"

using namespace quorvane::detail;

namespace {

bool same_bits(complex a, complex b) { return std::memcmp(&a, &b, sizeof(complex)) == 0; }

struct Case {
    double order;
    complex zr;  // the direct evaluation's argument, Re zr >= 0
};

}  // namespace

TEST(KUniformShare, ContinuedValueIsTheSameWithTheDirectExpansion) {
    const Limits& limits = double_limits();
    // Debye form (|Im| <= 1.7321|Re|) and Airy-type form, near and far from the turning point,
    // values near the range limits included.
    const Case cases[] = {
        {90.5, {40.0, 10.0}},   {200.0, {150.0, -30.0}}, {200.0, {3.0, 120.0}},
        {86.25, {10.0, -95.0}}, {1000.0, {700.0, 0.5}},  {300.0, {0.5, -299.0}},
        {150.0, {2.0, 1.0}},    {120.0, {400.0, 390.0}},
    };
    for (const Case& c : cases) {
        for (Scaling scaling : {Scaling::plain, Scaling::scaled}) {
            for (Rotation rotation : {Rotation::plus_pi, Rotation::minus_pi}) {
                KUniformShare share;
                complex direct[1];
                SequenceResult rd;
                k_uniform(c.zr, c.order, scaling, Rotation::none, 1, direct, rd, limits, nullptr,
                          &share);
                ASSERT_TRUE(rd.ok());
                ASSERT_TRUE(share.valid) << c.order << " " << c.zr;

                complex alone[1], shared[1];
                SequenceResult ra, rs;
                k_uniform(-c.zr, c.order, scaling, rotation, 1, alone, ra, limits);
                k_uniform(-c.zr, c.order, scaling, rotation, 1, shared, rs, limits, &share,
                          nullptr);
                EXPECT_EQ(ra.outcome, rs.outcome);
                EXPECT_EQ(ra.zeroed, rs.zeroed);
                EXPECT_TRUE(same_bits(alone[0], shared[0]))
                    << "order " << c.order << " zr " << c.zr << " " << alone[0] << " "
                    << shared[0];
            }
        }
    }
}

TEST(KUniformShare, AShareForAnotherPointIsNotTaken) {
    const Limits& limits = double_limits();
    KUniformShare share;
    complex v[1];
    SequenceResult r;
    k_uniform(complex(40.0, 10.0), 90.5, Scaling::plain, Rotation::none, 1, v, r, limits, nullptr,
              &share);
    ASSERT_TRUE(share.valid);
    // Another order, another argument, a sequence: each must come out as without the share.
    struct Other {
        double order;
        complex z;
        int count;
    };
    for (const Other& o : {Other{91.5, {-40.0, -10.0}, 1}, Other{90.5, {-40.0, -10.5}, 1},
                           Other{90.5, {-40.0, -10.0}, 2}}) {
        complex alone[2], shared[2];
        SequenceResult ra, rs;
        k_uniform(o.z, o.order, Scaling::plain, Rotation::plus_pi, o.count, alone, ra, limits);
        k_uniform(o.z, o.order, Scaling::plain, Rotation::plus_pi, o.count, shared, rs, limits,
                  &share, nullptr);
        for (int k = 0; k < o.count; ++k) EXPECT_TRUE(same_bits(alone[k], shared[k]));
    }
    // Also with −0 against +0 in the argument: a share is taken only for the same bits.
    KUniformShare zero_share;
    k_uniform(complex(120.0, 0.0), 150.0, Scaling::plain, Rotation::none, 1, v, r, limits,
              nullptr, &zero_share);
    ASSERT_TRUE(zero_share.valid);
    complex alone[1], shared[1];
    SequenceResult ra, rs;
    k_uniform(complex(-120.0, 0.0), 150.0, Scaling::plain, Rotation::plus_pi, 1, alone, ra,
              limits);
    k_uniform(complex(-120.0, 0.0), 150.0, Scaling::plain, Rotation::plus_pi, 1, shared, rs,
              limits, &zero_share, nullptr);
    EXPECT_TRUE(same_bits(alone[0], shared[0]));
}
