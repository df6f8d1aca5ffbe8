// The command's host-array literals and its shortest round-trip number format.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "format.hpp"
#include "literal.hpp"
#include "shortest.hpp"

namespace {

using quorvane::cli::Literal;
using quorvane::cli::parse_literal;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Equality is by bit pattern, so 0.0 and -0.0 differ and a lost sign of zero fails a test. NaNs
// are matched first because their sign and payload bits may vary: a NaN equals any other NaN here.
bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(Literal, ValidForms) {
    struct Case {
        const char* text;
        int rows, columns;
        bool is_complex;
        std::vector<double> re, im;  // column order
    };
    // A single imaginary part makes the whole literal complex, so "[1 2+0i]" expects imaginary
    // parts {0, 0}, while a real literal expects im to be empty. A closing ';' adds no row, and
    // inside brackets a blank before a sign starts a new element, so "1 -2" is two. In "0:0.1:0.3"
    // the last element is 0.1 * 3 = 0.30000000000000004, which still belongs to the range although
    // it lies just above the typed end.
    const Case cases[] = {
        {"1", 1, 1, false, {1}, {}},
        {"-2.5", 1, 1, false, {-2.5}, {}},
        {"+1e-300", 1, 1, false, {1e-300}, {}},
        {"1e400", 1, 1, false, {inf}, {}},
        {"-inf", 1, 1, false, {-inf}, {}},
        {"nan", 1, 1, false, {nan}, {}},
        {"3+4i", 1, 1, true, {3}, {4}},
        {"4i", 1, 1, true, {0}, {4}},
        {"-2-0i", 1, 1, true, {-2}, {-0.0}},
        {"1e3-2e-5i", 1, 1, true, {1e3}, {-2e-5}},
        {"1e+3+2E+5j", 1, 1, true, {1e3}, {2e5}},
        {"-i", 1, 1, true, {0}, {-1}},
        {"2+i", 1, 1, true, {2}, {1}},
        {"nan-infi", 1, 1, true, {nan}, {-inf}},
        {"[1 2 3]", 1, 3, false, {1, 2, 3}, {}},
        {"[1,2,3]", 1, 3, false, {1, 2, 3}, {}},
        {"[1, 2 ,3]", 1, 3, false, {1, 2, 3}, {}},
        {"[1;2;3]", 3, 1, false, {1, 2, 3}, {}},
        {"[1 2; 3 4]", 2, 2, false, {1, 3, 2, 4}, {}},
        {" [ 1 -2 ; 3 4 ; ] ", 2, 2, false, {1, 3, -2, 4}, {}},
        {"[1 2+0i]", 1, 2, true, {1, 2}, {0, 0}},
        {"[]", 0, 0, false, {}, {}},
        {"[ ; ]", 0, 0, false, {}, {}},
        {"0:3", 1, 4, false, {0, 1, 2, 3}, {}},
        {"0:0.5:2", 1, 5, false, {0, 0.5, 1, 1.5, 2}, {}},
        {"3:-1:1", 1, 3, false, {3, 2, 1}, {}},
        {"0:0.1:0.3", 1, 4, false, {0, 0.1, 0.2, 0.1 * 3}, {}},
        {"1:0", 1, 0, false, {}, {}},
        {"[0:2 7]", 1, 4, false, {0, 1, 2, 7}, {}},
        {"[0:1; 5 6]", 2, 2, false, {0, 5, 1, 6}, {}},
    };
    for (const Case& c : cases) {
        Literal l;
        std::string reason;
        ASSERT_TRUE(parse_literal(c.text, l, reason)) << c.text << ": " << reason;
        EXPECT_EQ(l.rows, c.rows) << c.text;
        EXPECT_EQ(l.columns, c.columns) << c.text;
        EXPECT_EQ(l.is_complex, c.is_complex) << c.text;
        // The size check has to be fatal: the loop below indexes l.real by the expected count and
        // would read past its end if the parser returned fewer elements.
        ASSERT_EQ(l.real.size(), c.re.size()) << c.text;
        for (std::size_t k = 0; k < c.re.size(); ++k) EXPECT_TRUE(same(l.real[k], c.re[k])) << c.text << " " << k;
        ASSERT_EQ(l.imag.size(), c.im.size()) << c.text;
        for (std::size_t k = 0; k < c.im.size(); ++k) EXPECT_TRUE(same(l.imag[k], c.im[k])) << c.text << " " << k;
    }
}

TEST(Literal, InvalidForms) {
    // Some of these sit close to valid forms: "[1,]" fails although a closing ';' is allowed, "1
    // 2" needs brackets, and "[1 2; 3]" has rows of unequal length. "0:1e-300:1" is well formed,
    // but its step would give about 1e300 elements.
    for (const char* text : {"", " ", "abc", "1+", "1e", "--1", "+-1", "1 2", "[1 2", "1 2]",
                             "[[1]]", "[1,,2]", "[,1]", "[1,]", "[1 2; 3]", "1:", ":1", "0:1:2:3",
                             "0:nan", "0:1e300:inf", "1i:2", "0:1e-300:1", "3+4", "1..2", "1e5.5",
                             "0x10", "i2", "1ii"}) {
        Literal l;
        std::string reason;
        EXPECT_FALSE(parse_literal(text, l, reason)) << text;
        // A rejection must also explain itself; reason is new for each text, so a message cannot
        // be left over from an earlier one.
        EXPECT_FALSE(reason.empty()) << text;
    }
}

// The element limit holds for the literal as a whole and is checked before elements are
// stored: several ranges that are each within it cannot exhaust memory together.
TEST(Literal, ElementLimitCoversTheWholeLiteral) {
    Literal l;
    std::string reason;
    // Each range has 600 elements and fits the limit of 1000 alone; together they make 1200.
    EXPECT_FALSE(parse_literal("[0:599 0:599]", l, reason, 1000));
    EXPECT_NE(reason.find("too many elements"), std::string::npos) << reason;
    // Two rows of 5 + 1 elements give exactly 12, so the limit is inclusive; the same text fails
    // below with 11. The literal l is reused after a failed call, so the size check that follows
    // also shows that nothing of that call remains in the shape.
    EXPECT_TRUE(parse_literal("[0:4 7; 1:5 8]", l, reason, 12)) << reason;
    EXPECT_EQ(l.rows * l.columns, 12);
    EXPECT_FALSE(parse_literal("[0:4 7; 1:5 8]", l, reason, 11));
    EXPECT_FALSE(parse_literal("[1 2 3]", l, reason, 2));
    // The range from 3 to 23300400 has 23300398 elements, far over the limit, although the text is
    // only eleven characters long.
    EXPECT_FALSE(parse_literal("3:023300400", l, reason, 100000));
}

TEST(Literal, ShortNumbersReadAsTheGeneralConversion) {
    // Whole numbers and plain decimals of up to 17 characters take a shortcut; it must give the
    // general conversion's double, sign of zero included, accept exactly what it accepts (a
    // point anywhere, leading zeros, at most one point) and leave longer or other forms to it.
    std::mt19937_64 random(7);
    for (int i = 0; i < 40000; ++i) {
        // Between 1 and 18 digits, so that with the signs, zeros and points added below the texts
        // fall on both sides of the 17-character bound.
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 3 == 0 ? "-" : random() % 2 == 0 ? "+" : "";
        // Index of the first digit, 0 or 1. Zeros and points are inserted from here on, so the
        // sign stays in front.
        const std::size_t sign = text.size();
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        if (random() % 4 == 0) text.insert(sign, random() % 8, '0');
        // Half of the texts get one point, a sixteenth get two, which must be rejected, and the
        // rest none. The position runs from before the first digit to after the last, which covers
        // forms such as ".5" and "5.".
        for (int points = random() % 2 == 0 ? 1 : random() % 8 == 0 ? 2 : 0; points > 0; --points)
            text.insert(sign + random() % (text.size() - sign + 1), 1, '.');
        double expected = 0.0;
        // std::from_chars does not accept a leading '+', so the reference conversion starts after
        // the sign and the minus is applied by hand.
        const auto [end, error] = std::from_chars(text.data() + sign, text.data() + text.size(), expected);
        // std::from_chars stops without an error at the first character it cannot use, such as the
        // second point in "1.2.3", so acceptance also requires that the whole text was consumed.
        const bool accepted = end == text.data() + text.size() && error == std::errc();
        // Negating the converted number, rather than subtracting it from zero, turns "-0" into
        // -0.0, which same() tells apart from 0.0.
        if (text[0] == '-') expected = -expected;
        double value = 1.0;
        ASSERT_EQ(quorvane::cli::parse_real(text, value), accepted) << text;
        if (accepted) {
            EXPECT_TRUE(same(value, expected)) << text;
        }
    }
    double value = 1.0;
    for (const char* bad : {"", "-", "+-1", "1-", "12a", "0x10", "--0", " 1", ".", "-.", "1..", "1.2.3"})
        EXPECT_FALSE(quorvane::cli::parse_real(bad, value)) << bad;
}

TEST(Format, ShortestRoundTrip) {
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach every kind of double, including subnormals, infinities and NaNs, which
        // uniformly drawn values would hardly produce.
        const double x = std::bit_cast<double>(random());
        std::string text;
        quorvane::cli::append_real(text, x);
        double back = 0.0;
        ASSERT_TRUE(quorvane::cli::parse_real(text, back)) << text;
        EXPECT_TRUE(same(back, x) || std::isnan(x)) << text;
    }
    std::string s;
    quorvane::cli::append_complex(s, 0.5, -0.0);
    s += ' ';
    quorvane::cli::append_complex(s, -nan, -nan);
    s += ' ';
    quorvane::cli::append_complex(s, -inf, 1e-320);
    s += ' ';
    quorvane::cli::append_complex(s, 0.1, 2.0 / 3.0);
    // The sign of a NaN is dropped, so -nan is written "nan" and joined with '+', whereas the sign
    // of a zero is kept, giving "-0i".
    EXPECT_EQ(s, "0.5-0i nan+nani -inf+1e-320i 0.1+0.6666666666666666i");
    // The complex form reads back with the literal parser.
    for (auto [re, im] : {std::pair{0.5, -0.0}, {-inf, 1e-320}, {1e-300, -2.5e300}, {-0.0, 0.0}}) {
        std::string t;
        quorvane::cli::append_complex(t, re, im);
        Literal l;
        std::string reason;
        ASSERT_TRUE(parse_literal(t, l, reason)) << t;
        EXPECT_TRUE(same(l.real[0], re)) << t;
        EXPECT_TRUE(same(l.imag[0], im)) << t;
    }
    std::string j;
    quorvane::cli::append_json_real(j, inf);
    quorvane::cli::append_json_real(j, -inf);
    quorvane::cli::append_json_real(j, nan);
    quorvane::cli::append_json_real(j, -1.5e-7);
    // JSON has no numbers for infinity or NaN, so these become quoted strings while finite values
    // stay bare. The four results run together because the function only appends and adds no
    // separator.
    EXPECT_EQ(j, "\"inf\"\"-inf\"\"nan\"-1.5e-07");
}

TEST(Format, ShortestIsTheStandardLibrarysText) {
    // write_shortest must give std::to_chars's characters for every finite double: random bit
    // patterns (every exponent), ordinary magnitudes, powers of 2 and 10 and their neighbours
    // (the uneven rounding interval below a power of two), whole numbers around 2^53, and the
    // layouts' edges (plain up to 5 zeros after the digits or 3 + digits zeros after the point,
    // scientific beyond, a 3-digit exponent).
    std::vector<double> cases;
    std::mt19937_64 random(2024);
    for (int i = 0; i < 100000; ++i) cases.push_back(std::bit_cast<double>(random()));
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 100000; ++i)
        cases.push_back(std::ldexp(unit(random), static_cast<int>(random() % 120) - 60));
    // The exponents span all powers of two a double can hold, from the smallest subnormal 2^-1074
    // to 2^1023.
    for (int e = -1074; e <= 1023; ++e) {
        const double x = std::ldexp(1.0, e);
        cases.insert(cases.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, inf), -x});
    }
    // The ends go past the double range on purpose or by the products: 10^-325 underflows to 0,
    // and 123456789 * 10^308 overflows to infinity, which the comparison loop skips.
    for (int k = -325; k <= 308; ++k) {
        const double x = std::pow(10.0, k);
        cases.insert(cases.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, inf), 1.5 * x,
                                   123456789.0 * x, 0.1 + x});
    }
    for (std::int64_t i = -3000; i <= 3000; ++i) {
        // Doubles are 1 apart just below 2^53 and 2 apart above it, so steps of 2 are exact on
        // both sides.
        const double near = std::ldexp(1.0, 53) + static_cast<double>(i) * 2.0;
        cases.insert(cases.end(), {near, static_cast<double>(i), static_cast<double>(i) / 1000.0,
                                   static_cast<double>(i) * 1e17, static_cast<double>(i) * 1e-7});
    }
    for (const double x : {0.0, -0.0, 5e-324, 1e-323, 2.2250738585072014e-308, 1.7976931348623157e308,
                           1e15, 1e16, 1e21, 1e22, 1e23, 123456.0, 1234567.0, 0.001, 0.0001,
                           1.5e-7, 0.000123, 9007199254740993.0, 1152921504606846976.0})
        cases.push_back(x);
    int mismatches = 0;
    for (const double x : cases) {
        if (!std::isfinite(x)) continue;
        char expected[40];
        char written[40];
        // The shortest text of a double needs at most 24 characters, as in
        // "-1.7976931348623157e+308", so 32 are enough and the error code need not be read.
        const char* expected_end = std::to_chars(expected, expected + 32, x).ptr;
        const char* written_end = quorvane::cli::write_shortest(written, x);
        // std::to_chars writes no terminating null, so both texts are delimited by their returned
        // end pointers.
        const std::string_view e(expected, static_cast<std::size_t>(expected_end - expected));
        const std::string_view w(written, static_cast<std::size_t>(written_end - written));
        // Every mismatch is counted but only the first ten are printed, with the input in
        // hexadecimal so that its exact bits can be recovered.
        if (e != w && ++mismatches <= 10) ADD_FAILURE() << std::hexfloat << x << ": " << w << ", expected " << e;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Format, FlagSummaryCountsEveryNonZeroFlag) {
    struct Case {
        std::vector<double> flags;
        const char* summary;
    };
    // Flags are tallied by value in ascending order, so the two 5s become "2 flag 5". In the last
    // case -0.0 counts as no flag, while 7 and the NaN share the "another value" group.
    const Case cases[] = {
        {{0, 0, 0}, ""},
        {{}, ""},
        {{2}, "1 of 1 element carries a flag: 1 flag 2 (overflow); --flags shows them"},
        {{5, 0, 1, 5, 3, 4, 2},
         "6 of 7 elements carry flags: 1 flag 1 (input error), 1 flag 2 (overflow), 1 flag 3 "
         "(reduced precision), 1 flag 4 (no significance), 2 flag 5 (no convergence); --flags "
         "shows them"},
        {{0, 7, -0.0, std::nan(""), 3},  // values no flag has are still counted
         "3 of 5 elements carry flags: 1 flag 3 (reduced precision), 2 with another value; --flags "
         "shows them"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quorvane::cli::flag_summary(c.flags.data(), c.flags.size()), c.summary);
}

TEST(Format, PrintableEscapesEveryByteOutsidePrintableAscii) {
    struct Case {
        std::string text;
        const char* shown;
    };
    // The text with an embedded null needs its explicit length 3, or the string would end after
    // "a". Bytes from 0x80 up must give exactly two hex digits, and a UTF-8 character such as c3
    // a9 is escaped byte by byte.
    const Case cases[] = {
        {"J 0.5 3+4i ~", "J 0.5 3+4i ~"},  // 0x20..0x7e pass unchanged
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1f", "\\x09\\x0d\\x0a\\x1f"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"\x7f\x80\x9b\xc3\xa9\xff", "\\x7f\\x80\\x9b\\xc3\\xa9\\xff"},
        {"\\x1b", "\\\\x1b"},  // a typed backslash stays distinct from an escape
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(quorvane::cli::printable(c.text), c.shown) << c.shown;
}

}  // namespace

namespace {

// Random text from the literal alphabet: the parser answers every input without a fault (the
// sanitizer build checks the memory accesses), and what it accepts has a consistent shape.
TEST(Literal, RandomTextIsAnsweredSafely) {
    // The letters are those of "nan", "inf", the exponent and the imaginary unit, so random texts
    // can form real tokens and reach beyond the first character check.
    const std::string alphabet = "0123456789+-.eEij:;, []naf";
    std::mt19937 random(2024);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 16);
        for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
        Literal l;
        std::string reason;
        if (parse_literal(text, l, reason)) {
            // The cast comes before the multiplication, so the product is formed in std::size_t
            // and not in int.
            ASSERT_EQ(l.real.size(), static_cast<std::size_t>(l.rows) * l.columns) << text;
            ASSERT_EQ(l.imag.size(), l.is_complex ? l.real.size() : 0u) << text;
        } else {
            ASSERT_FALSE(reason.empty()) << text;
        }
    }
}

}  // namespace
