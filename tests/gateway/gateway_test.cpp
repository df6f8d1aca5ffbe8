// The plug-in module's entry point, called through the host layer's loader exactly as a host
// calls it: argument errors, output shapes, code 68, unlisted and out-of-range codes, NaN
// arguments, flag values, and the release of every work block.
#include "module_fixture.hpp"

#include <random>

namespace gateway_test {
namespace {

class Gateway : public ModuleTest {};

const double machine_constants[5] = {std::ldexp(1.0, -1022),
                                     (2.0 - std::ldexp(1.0, -52)) * std::ldexp(1.0, 1023),
                                     std::ldexp(1.0, -53), std::ldexp(1.0, -52),
                                     0.3010299956639812};

TEST_F(Gateway, ArgumentErrorsEndTheCallWithTheirMessage) {
    Array j = scalar(74), one = scalar(1), two = scalar(2), zero = scalar(0);
    Array complex_nu = complex_array(1, 1, {cplx(1, 0)});
    Array row_023 = real_array(1, 3, {0, 2, 3});
    Array row_0_1_15 = real_array(1, 3, {0, 1, 1.5});
    Array column4 = real_array(4, 1, {1, 2, 3, 4});
    struct Case {
        std::vector<const Array*> inputs;
        const char* message;
    };
    const Case cases[] = {
        {{}, "Not enough input arguments."},
        {{&j}, "Not enough input arguments."},
        {{&j, &complex_nu}, "Not enough input arguments."},  // the count is checked first
        {{&j, &one, &two, &zero, &one}, "Too many input arguments."},
        {{&j, &one, &two, &zero, &one, &one}, "Too many input arguments."},
        {{&j, &complex_nu, &two}, "NU must be real."},  // complex even with imaginary part 0
        {{&j, &complex_nu, &two, &zero}, "NU must be real."},
        {{&j, &row_023, &column4}, "NU must be the same size as Z or a scalar."},
        {{&j, &row_0_1_15, &two}, "NU must be the same size as Z or a scalar."},
    };
    for (const Case& c : cases) {
        for (int outputs : {0, 1, 2}) {
            CallOutcome out = call(outputs, c.inputs);
            EXPECT_TRUE(out.failed);
            EXPECT_EQ(out.message, c.message) << c.inputs.size() << " inputs";
        }
    }
}

TEST_F(Gateway, EmptyInputsGiveRealEmptyOutputsOfOrderCountByArgumentCount) {
    Array empty = real_array(0, 0, {});
    Array empty_1x0 = real_array(1, 0, {});
    Array nu3 = real_array(1, 3, {0, 1, 2});
    Array z2 = real_array(2, 1, {1, 2});
    Array bad_code = scalar(nan);
    Array j = scalar(74);
    struct Case {
        const Array* code;
        const Array* nu;
        const Array* z;
        Shape expected;
    };
    const Case cases[] = {
        {&j, &nu3, &empty, {3, 0, false}},
        {&j, &empty, &z2, {0, 2, false}},
        {&j, &empty, &empty, {0, 0, false}},
        {&j, &nu3, &empty_1x0, {3, 0, false}},
        {&bad_code, &empty, &z2, {0, 2, false}},  // no error even for a bad function code
    };
    for (const Case& c : cases) {
        CallOutcome out = call(2, {c.code, c.nu, c.z});
        ASSERT_FALSE(out.failed) << out.message;
        ASSERT_EQ(out.outputs.size(), 2u);
        EXPECT_EQ(shape(out.outputs[0]), c.expected);
        EXPECT_EQ(shape(out.outputs[1]), c.expected);
        CallOutcome single = call(1, {c.code, c.nu, c.z});
        ASSERT_EQ(single.outputs.size(), 1u);
        EXPECT_EQ(shape(single.outputs[0]), c.expected);
    }
}

TEST_F(Gateway, OutputShapesFollowZOrTheTable) {
    Array code88 = scalar(88);
    Array row3 = real_array(1, 3, {0, 1, 2});
    Array column3 = real_array(3, 1, {0, 1, 2});
    Array square = real_array(2, 2, {0, 1, 2, 3});
    Array z1 = scalar(1.5);
    Array column4 = real_array(4, 1, {1, 2, 3, 4});
    Array row4 = real_array(1, 4, {1, 2, 3, 4});
    Array row3z = real_array(1, 3, {1, 2, 3});
    Array column3z = complex_array(3, 1, {1, 2, 3});
    Array z2x3 = real_array(2, 3, {1, 2, 3, 4, 5, 6});
    struct Case {
        const Array* nu;
        const Array* z;
        Shape expected;
    };
    const Case cases[] = {
        {&row3, &column4, {4, 3, true}},     // table: a row per argument, a column per order
        {&column3, &row4, {4, 3, true}},     // table the other way round
        {&row3, &z1, {1, 3, true}},          // a scalar Z is a column and a row
        {&column3, &z1, {1, 3, true}},
        {&square, &z1, {1, 1, true}},        // matrix NU, scalar Z: NU(1) only
        {&row3, &row3z, {1, 3, true}},       // elementwise
        {&column3, &column3z, {3, 1, true}},
        {&z1, &z2x3, {2, 3, true}},          // one order for every element
    };
    for (const Case& c : cases) {
        CallOutcome out = call(2, {&code88, c.nu, c.z});
        ASSERT_FALSE(out.failed) << out.message;
        const Shape flags_shape{c.expected.rows, c.expected.columns, false};
        EXPECT_EQ(shape(out.outputs[0]), c.expected);
        EXPECT_EQ(shape(out.outputs[1]), flags_shape);
        const int n = c.expected.rows * c.expected.columns;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(value(out.outputs[0], k), cplx(0, 0));
            EXPECT_EQ(real_value(out.outputs[1], k), 0.0);
        }
    }
    // One output asked for (or none): only the values are created.
    for (int outputs : {0, 1}) {
        CallOutcome out = call(outputs, {&code88, &row3, &column4});
        ASSERT_EQ(out.outputs.size(), 1u);
        EXPECT_EQ(shape(out.outputs[0]), (Shape{4, 3, true}));
    }
}

TEST_F(Gateway, TableOrdersMustStepByExactlyOne) {
    Array code88 = scalar(88);
    Array z = scalar(2);
    for (auto orders : {std::vector<double>{-2, -1, 0, 1}, {0.5, 1.5, 2.5}, {1e15, 1e15 + 1}}) {
        Array nu = quorvane::host::make_array(1, static_cast<int>(orders.size()), false);
        vq_handle h = nu.get();
        for (std::size_t i = 0; i < orders.size(); ++i) VQGETPR(&h)[i] = orders[i];
        CallOutcome out = call(1, {&code88, &nu, &z});
        EXPECT_FALSE(out.failed) << out.message;
    }
    // A NaN or infinite order is no step of 1 either: a member must never be labelled with an
    // order it was not evaluated at (J "[0 nan 100]" once gave J0, J1, J2).
    for (auto orders : {std::vector<double>{0, 1, 3}, {1, 0}, {0, 1, 1}, {0.1, 1.2},
                        {1e16, 1e16 + 2}, {0, nan, 100}, {0, 1, nan}, {nan, 7, 8}, {nan, nan},
                        {inf, inf}, {0, inf}, {-inf, 1}}) {
        Array nu = quorvane::host::make_array(static_cast<int>(orders.size()), 1, false);
        vq_handle h = nu.get();
        for (std::size_t i = 0; i < orders.size(); ++i) VQGETPR(&h)[i] = orders[i];
        CallOutcome out = call(2, {&code88, &nu, &z});
        EXPECT_TRUE(out.failed);
        EXPECT_EQ(out.message, "NU must be the same size as Z or a scalar.");
    }
}

TEST_F(Gateway, Code68GivesTheMachineConstantsWhateverNuAndZ) {
    Array d = scalar(68);
    Array nu = real_array(1, 5, {7, -8, 0.5, 1e300, -1});
    Array z = complex_array(5, 1, {cplx(3, 4), cplx(-1, 0), cplx(0, 0), cplx(1e-300, -2), cplx(5, 0)});
    Array nu_scalar = scalar(0);
    Array z_row = real_array(1, 5, {1, 2, 3, 4, 5});
    Array scale_bad = scalar(nan);
    // Elementwise with a 1x5 NU and a 5x1 Z is a table (5x5): check the row shape instead.
    for (const auto& inputs : {std::vector<const Array*>{&d, &nu_scalar, &z_row},
                               std::vector<const Array*>{&d, &nu_scalar, &z_row, &scale_bad},
                               std::vector<const Array*>{&d, &nu, &z_row}}) {
        CallOutcome out = call(2, inputs);
        ASSERT_FALSE(out.failed) << out.message;
        EXPECT_EQ(shape(out.outputs[0]), (Shape{1, 5, true}));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(value(out.outputs[0], k), cplx(machine_constants[k], 0.0)) << k;
            EXPECT_EQ(real_value(out.outputs[1], k), 0.0);
        }
    }
    // Table case: every member is the constant of its own output position (column order), as
    // in the elementwise case; positions beyond 5 are NaN with flag 1.
    Array nu_table = real_array(1, 3, {0, 1, 2});
    CallOutcome table = call(2, {&d, &nu_table, &z});
    ASSERT_FALSE(table.failed);
    EXPECT_EQ(shape(table.outputs[0]), (Shape{5, 3, true}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(value(table.outputs[0], k), cplx(machine_constants[k], 0.0));
        EXPECT_EQ(real_value(table.outputs[1], k), 0.0);
    }
    for (int p = 5; p < 15; ++p) {
        EXPECT_TRUE(std::isnan(value(table.outputs[0], p).real())) << p;
        EXPECT_EQ(real_value(table.outputs[1], p), 1.0) << p;
    }
    Array nu_row5 = real_array(1, 5, {0, 1, 2, 3, 4});
    Array z_scalar = scalar(2);
    CallOutcome row = call(2, {&d, &nu_row5, &z_scalar});
    ASSERT_FALSE(row.failed);
    EXPECT_EQ(shape(row.outputs[0]), (Shape{1, 5, true}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(value(row.outputs[0], k), cplx(machine_constants[k], 0.0)) << k;
        EXPECT_EQ(real_value(row.outputs[1], k), 0.0);
    }
}

TEST_F(Gateway, Code68BeyondTheFifthElementIsNanWithFlag1) {
    Array d = scalar(68);
    Array nu = real_array(1, 2, {0, 1});  // fewer orders than elements: code 68 needs none
    Array z = complex_array(1, 7, {1, 2, 3, 4, 5, 6, cplx(7, 1)});
    CallOutcome out = call(2, {&d, &nu, &z});
    ASSERT_FALSE(out.failed) << out.message;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(value(out.outputs[0], k), cplx(machine_constants[k], 0));
    // Element 6 is on the positive real axis (imaginary part cleaned to 0), element 7 is not.
    EXPECT_TRUE(std::isnan(value(out.outputs[0], 5).real()));
    EXPECT_EQ(value(out.outputs[0], 5).imag(), 0.0);
    EXPECT_TRUE(std::isnan(value(out.outputs[0], 6).real()));
    EXPECT_TRUE(std::isnan(value(out.outputs[0], 6).imag()));
    EXPECT_EQ(real_value(out.outputs[1], 5), 1.0);
    EXPECT_EQ(real_value(out.outputs[1], 6), 1.0);
}

TEST_F(Gateway, CodesTruncateTowardZeroAndOutOfRangeCodesAreUnlisted) {
    const cplx z(1.5, 0.25);
    // Unlisted: 0 + 0i and flag 0, also for every code that does not fit into 32 bits
    // (4294967370 = 2^32 + 74 must not wrap around to J).
    for (double code : {88.0, 0.0, -74.0, 67.0, 145.0, -65.5, nan, inf, -inf, 1e300, -1e300,
                        2147483648.0 + 74.0, 4294967296.0 + 74.0, -2147483648.0 - 74.0}) {
        const auto [v, flag] = element(code, 0.0, z);
        EXPECT_EQ(v, cplx(0, 0)) << code;
        EXPECT_EQ(flag, 0) << code;
    }
    // Truncation toward zero: 68.99 is code 68.
    EXPECT_EQ(element(68.99, 0.0, z).first, cplx(machine_constants[0], 0));
    EXPECT_EQ(element(-68.99, 0.0, z).first, cplx(0, 0));
    // 74.9 is J: the same answer as 74.
    const auto [v74, f74] = element(74.0, 0.5, z);
    const auto [v749, f749] = element(74.9, 0.5, z);
    EXPECT_EQ(f74, f749);
    if (!std::isnan(v74.real())) {
        EXPECT_EQ(v74, v749);
    }
}

TEST_F(Gateway, NanArgumentsGiveNanWithFlag5) {
    for (double code : {65.0, 66.0, 68.0, 72.0, 144.0, 73.0, 74.0, 75.0, 89.0}) {
        const bool hankel = code == 72.0 || code == 144.0;
        for (cplx z : {cplx(nan, 0), cplx(nan, 1), cplx(1, nan), cplx(nan, nan), cplx(-2, nan)}) {
            const auto [v, flag] = element(code, 0.0, z);
            EXPECT_EQ(flag, 5) << code << " " << z;
            EXPECT_TRUE(std::isnan(v.real())) << code << " " << z;
            // The imaginary part is cleaned to 0 when Im z = 0, except for the Hankel codes.
            if (z.imag() == 0.0 && !hankel) {
                EXPECT_EQ(v.imag(), 0.0) << code << " " << z;
            } else {
                EXPECT_TRUE(std::isnan(v.imag())) << code << " " << z;
            }
        }
    }
}

// Whatever the drivers answer, what is written out obeys the flag mapping: flags 0..5, NaN
// for flags 1 and 5, +inf + 0i for flag 2, and an imaginary part of exactly 0 on the positive
// real axis except for the Hankel functions.
TEST_F(Gateway, WrittenValuesFollowTheFlagMapping) {
    const std::vector<cplx> points = {cplx(2, 0),    cplx(-2, 0),    cplx(0.5, 0.25), cplx(0, 3),
                                      cplx(0, 0),    cplx(1e-300, 0), cplx(800, 0),   cplx(-3, -4),
                                      cplx(1e10, 0), cplx(0, -1e3),  cplx(2, -0.0),  cplx(30, 30)};
    for (double code : {65.0, 66.0, 72.0, 144.0, 73.0, 74.0, 75.0, 89.0}) {
        const bool hankel = code == 72.0 || code == 144.0;
        for (double order : {0.0, 1.0, 2.5, -0.5, -3.0, 120.0}) {
            if ((code == 65.0 || code == 66.0) && order > 1.0) continue;
            for (double scaling : {0.0, 1.0}) {
                for (cplx z : points) {
                    const auto [v, flag] = element(code, order, z, scaling);
                    const std::string where = std::to_string(code) + " nu=" + std::to_string(order) +
                                              " z=(" + std::to_string(z.real()) + "," +
                                              std::to_string(z.imag()) + ")";
                    ASSERT_GE(flag, 0) << where;
                    ASSERT_LE(flag, 5) << where;
                    if (flag == 1 || flag == 5) {
                        EXPECT_TRUE(std::isnan(v.real())) << where;
                    }
                    if (flag == 2) {
                        EXPECT_EQ(v, cplx(inf, 0.0)) << where;
                    }
                    if (!hankel && z.real() > 0 && z.imag() == 0) {
                        EXPECT_EQ(v.imag(), 0.0) << where;
                        EXPECT_FALSE(std::signbit(v.imag())) << where;
                    }
                }
            }
        }
    }
}

TEST_F(Gateway, ElementsWithoutAnOrderAreNanWithFlag1) {
    // Two orders, four arguments in a 2x2 Z (no table): elements 3 and 4 have no order.
    Array nu = real_array(1, 2, {0, 1});
    Array z = complex_array(2, 2, {cplx(1, 1), cplx(2, 0), cplx(3, 1), cplx(4, 0)});
    Array z_row = real_array(1, 3, {1, 2, 3});  // two rows: elementwise, element 3 has none
    for (double code : {65.0, 66.0, 72.0, 144.0, 73.0, 74.0, 75.0, 89.0}) {
        Array c = scalar(code);
        CallOutcome out = call(2, {&c, &nu, &z});
        ASSERT_FALSE(out.failed) << out.message;
        EXPECT_EQ(shape(out.outputs[0]), (Shape{2, 2, true}));
        for (int k : {2, 3}) {
            EXPECT_EQ(real_value(out.outputs[1], k), 1.0) << code << " element " << k + 1;
            EXPECT_TRUE(std::isnan(value(out.outputs[0], k).real()));
        }
        CallOutcome row = call(2, {&c, &nu, &z_row});
        ASSERT_FALSE(row.failed);
        EXPECT_EQ(shape(row.outputs[0]), (Shape{1, 3, true}));
        EXPECT_EQ(real_value(row.outputs[1], 2), 1.0) << code;
    }
    // Codes that read no order answer those elements as usual.
    Array code88 = scalar(88);
    CallOutcome out = call(2, {&code88, &nu, &z});
    for (int k = 0; k < 4; ++k) EXPECT_EQ(real_value(out.outputs[1], k), 0.0);
}

TEST_F(Gateway, RealZAndComplexZWithZeroImaginaryPartsAgree) {
    Array j = scalar(74);
    Array nu = scalar(0.5);
    Array real_z = real_array(1, 4, {0.5, 2, -3, 40});
    Array complex_z = complex_array(1, 4, {0.5, 2, -3, 40});
    CallOutcome a = call(2, {&j, &nu, &real_z});
    CallOutcome b = call(2, {&j, &nu, &complex_z});
    for (int k = 0; k < 4; ++k) {
        const cplx va = value(a.outputs[0], k), vb = value(b.outputs[0], k);
        EXPECT_EQ(std::isnan(va.real()), std::isnan(vb.real()));
        if (!std::isnan(va.real())) {
            EXPECT_EQ(va, vb);
        }
        EXPECT_EQ(real_value(a.outputs[1], k), real_value(b.outputs[1], k));
    }
}

// Random shapes, orders, arguments and scaling arguments for every code: each call answers
// with the right shapes and flags in 0..5, and frees its work blocks (checked by call()).
TEST_F(Gateway, RandomCallsAnswerWithConsistentShapes) {
    std::mt19937 random(7);
    const double codes[] = {65, 66, 68, 72, 144, 73, 74, 75, 89, 88};
    const double specials[] = {0.0, -0.0, nan, inf, -inf, 1e-310, 1e300, -1e300, 0.5, -2.0};
    auto number = [&]() {
        if (random() % 4 == 0) return specials[random() % 10];
        return std::ldexp(static_cast<double>(random() % 2001) - 1000.0, -static_cast<int>(random() % 8));
    };
    for (int trial = 0; trial < 400; ++trial) {
        const int nu_rows = static_cast<int>(random() % 3), nu_columns = static_cast<int>(random() % 4);
        const int z_rows = static_cast<int>(random() % 3), z_columns = static_cast<int>(random() % 4);
        Array c = scalar(codes[random() % 10]);
        Array nu = quorvane::host::make_array(nu_rows, nu_columns, false);
        Array z = quorvane::host::make_array(z_rows, z_columns, true);
        vq_handle hn = nu.get(), hz = z.get();
        const double first = std::floor(number() / 64.0);
        for (int k = 0; k < nu_rows * nu_columns; ++k) VQGETPR(&hn)[k] = random() % 2 ? first + k : number();
        for (int k = 0; k < z_rows * z_columns; ++k) {
            VQGETPR(&hz)[k] = number();
            VQGETPI(&hz)[k] = random() % 2 ? 0.0 : number();
        }
        Array s = scalar(random() % 3 == 0 ? number() : static_cast<double>(random() % 2));
        CallOutcome out = random() % 2 ? call(2, {&c, &nu, &z}) : call(2, {&c, &nu, &z, &s});
        if (out.failed) {
            EXPECT_EQ(out.message, "NU must be the same size as Z or a scalar.");
            continue;
        }
        const Shape values = shape(out.outputs[0]);
        const Shape flags = shape(out.outputs[1]);
        EXPECT_EQ(values.rows, flags.rows);
        EXPECT_EQ(values.columns, flags.columns);
        for (int k = 0; k < values.rows * values.columns; ++k) {
            const double f = real_value(out.outputs[1], k);
            EXPECT_TRUE(f == 0 || f == 1 || f == 2 || f == 3 || f == 4 || f == 5) << f;
        }
    }
}

// The following need the drivers; they are skipped while the evaluations they rely on are not
// built yet (the element answers flag 5, or a value known to be nonzero comes back as 0).
bool computed(const std::pair<cplx, int>& e) {
    return e.second != 5 && std::isfinite(e.first.real()) && e.first != cplx(0, 0);
}

TEST_F(Gateway, InvalidScalingArgumentsGiveFlag1) {
    ASSERT_TRUE(computed(element(74, 0.5, cplx(1, 1)))) << "J answers flag 5";
    // -0.5 truncates with the added 1.0 to selector 0: invalid, though trunc(-0.5) is 0.
    for (double scaling : {-1.0, -0.5, 2.0, nan, inf, -inf, 1e300, -1e300, 2147483647.0}) {
        const auto [v, flag] = element(74, 0.5, cplx(1, 1), scaling);
        EXPECT_EQ(flag, 1) << scaling;
        EXPECT_TRUE(std::isnan(v.real()));
    }
    // 0.9 truncates with the added 1.0 to selector 1 (plain), 1.5 to 2 (scaled).
    EXPECT_EQ(element(74, 0.5, cplx(1, 1), 0.9), element(74, 0.5, cplx(1, 1), 0.0));
    EXPECT_EQ(element(74, 0.5, cplx(1, 1), 1.5), element(74, 0.5, cplx(1, 1), 1.0));
}

TEST_F(Gateway, InvalidScalingIsFlag1ForEveryFunctionCodeWhereverZIs) {
    // z = 0 and |z| below the smallest usable argument have special values taken before any
    // driver runs; an invalid selector must still be an input error there. Code 68 and the
    // unlisted codes ignore the scaling argument.
    const cplx points[] = {{0.0, 0.0}, {1e-320, 0.0}, {-1.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}};
    for (double code : {65.0, 66.0, 72.0, 144.0, 73.0, 74.0, 75.0, 89.0})
        for (double order : {0.0, 1.0, -0.5, -1.0})
            for (cplx z : points)
                for (double scaling : {7.0, -1.0, 2.0, -1.5}) {
                    const bool airy = code == 65.0 || code == 66.0;
                    if (airy && order < 0.0) continue;
                    const auto [v, flag] = element(code, order, z, scaling);
                    EXPECT_EQ(flag, 1) << code << " order " << order << " at " << z
                                       << " scaling " << scaling;
                    EXPECT_TRUE(std::isnan(v.real())) << code << " " << order << " " << z;
                }
    EXPECT_EQ(element(68, 0.0, cplx(1, 0), 7.0), element(68, 0.0, cplx(1, 0), 0.0));
    EXPECT_EQ(element(88, 0.0, cplx(1, 0), 7.0), std::make_pair(cplx(0, 0), 0));
}

TEST_F(Gateway, ThreeArgumentsAfterFourArePlainAgain) {
    const auto plain = element(74, 0.0, cplx(1, 2));
    const auto scaled = element(74, 0.0, cplx(1, 2), 1.0);
    ASSERT_TRUE(computed(plain) && computed(scaled)) << "J answers flag 5";
    EXPECT_NE(plain.first, scaled.first);
    EXPECT_EQ(element(74, 0.0, cplx(1, 2)), plain);
    EXPECT_NEAR(std::abs(scaled.first - plain.first * std::exp(-2.0)), 0.0,
                1e-14 * std::abs(scaled.first));
}

TEST_F(Gateway, AiryDerivativeSelectorIsTheTruncatedOrder) {
    ASSERT_TRUE(computed(element(65, 0.0, cplx(0.5, 0.5))) && computed(element(65, 1.0, cplx(0.5, 0.5))))
        << "airy_ai answers flag 5";
    EXPECT_EQ(element(65, 0.999, cplx(0.5, 0.5)), element(65, 0.0, cplx(0.5, 0.5)));
    EXPECT_EQ(element(65, 1.5, cplx(0.5, 0.5)), element(65, 1.0, cplx(0.5, 0.5)));
    EXPECT_EQ(element(65, -0.5, cplx(0.5, 0.5)), element(65, 0.0, cplx(0.5, 0.5)));
    for (double selector : {2.0, -1.0, nan, inf, -inf, 1e300, -1e300, 4294967296.0}) {
        const auto [v, flag] = element(65, selector, cplx(0.5, 0.5));
        EXPECT_EQ(flag, 1) << selector;
        EXPECT_TRUE(std::isnan(v.real()));
    }
}

// In a table every Airy column is evaluated with its own selector trunc(NU(1) + j − 1): the
// function, the derivative, then input errors.
TEST_F(Gateway, TableCaseOfAiryEvaluatesEachColumnWithItsSelector) {
    ASSERT_TRUE(computed(element(65, 0.0, cplx(0.5, 0.5)))) << "airy_ai answers flag 5";
    const std::vector<cplx> zs = {cplx(0.5, 0.5), cplx(-1, 2)};
    for (double code : {65.0, 66.0}) {
        for (double first : {0.0, 0.5, -0.5}) {
            Array a = scalar(code);
            Array nu = real_array(1, 3, {first, first + 1, first + 2});
            Array z = complex_array(2, 1, {zs[0], zs[1]});
            CallOutcome out = call(2, {&a, &nu, &z});
            ASSERT_FALSE(out.failed);
            for (int k = 0; k < 2; ++k) {
                for (int j = 0; j < 3; ++j) {
                    const auto single = element(code, first + j, zs[k]);
                    const cplx v = value(out.outputs[0], k + 2 * j);
                    const int flag = static_cast<int>(real_value(out.outputs[1], k + 2 * j));
                    EXPECT_EQ(flag, single.second) << code << " " << first << " " << j;
                    const double selector = std::trunc(first + j);  // 0 or 1 valid
                    EXPECT_EQ(flag, selector == 0.0 || selector == 1.0 ? 0 : 1)
                        << code << " " << first << " " << j;
                    if (flag == 1) {
                        EXPECT_TRUE(std::isnan(v.real()));
                    } else {
                        EXPECT_EQ(v, single.first) << code << " " << first << " " << j;
                    }
                }
            }
        }
    }
}

// Row k of a table holds the orders NU(1), NU(1)+1, ... at Z(k), as separate calls give them
// (up to the rounding of the driver's recurrence over the orders); a matrix NU with a scalar
// Z is evaluated at NU(1).
TEST_F(Gateway, TableRowsHoldConsecutiveOrdersAtTheirArgument) {
    const std::vector<cplx> zs = {cplx(1.5, 0.5), cplx(3, 0), cplx(-2, 1), cplx(0.25, -4)};
    for (double code : {72.0, 144.0, 73.0, 74.0, 75.0, 89.0}) {
        bool any = false;
        for (cplx z : zs) any = any || computed(element(code, 0.5, z));
        if (!any) continue;
        Array c = scalar(code);
        Array nu = real_array(1, 3, {0.5, 1.5, 2.5});
        Array z = complex_array(4, 1, {zs[0], zs[1], zs[2], zs[3]});
        CallOutcome out = call(2, {&c, &nu, &z});
        ASSERT_FALSE(out.failed);
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 3; ++i) {
                const auto single = element(code, 0.5 + i, zs[k]);
                const cplx v = value(out.outputs[0], k + 4 * i);
                if (!computed(single) || !std::isfinite(v.real())) continue;
                EXPECT_NEAR(std::abs(v - single.first), 0.0, 1e-12 * std::abs(single.first))
                    << code << " row " << k + 1 << " column " << i + 1;
            }
        }
        Array square = real_array(2, 2, {2.5, 0.5, 7, 9});
        Array z1 = complex_array(1, 1, {zs[0]});
        CallOutcome one = call(2, {&c, &square, &z1});
        const auto expected = element(code, 2.5, zs[0]);
        if (computed(expected)) {
            EXPECT_EQ(value(one.outputs[0], 0), expected.first) << code;
        }
    }
}

TEST_F(Gateway, OverflowShowsPlusInfinity) {
    const auto [v, flag] = element(73, 0.0, cplx(800, 1));
    ASSERT_NE(flag, 5) << "I at large |z| answers flag 5";
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(v, cplx(inf, 0.0));
}

}  // namespace
}  // namespace gateway_test
