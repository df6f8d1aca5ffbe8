// The shortest decimal of a double (see shortest.hpp).
//
// The digits: of the decimals that read back to x, the shortest, and of those the closest to
// x (the even one on a tie), found with the "Schubfach" method (R. Giulietti, "The Schubfach
// way to render doubles", 2020): the rounding interval of x scaled by a 126-bit power of ten
// (cli/shortest_table.hpp) to integers, where at most one shorter candidate needs testing.
// The layout: the one std::to_chars gives without a format argument: plain notation
// (123.25, 0.001, 1152921504606846976) when it is no longer than scientific notation
// (1.5e-07, 1e+22: at least two exponent digits), plain on a tie; a plain integer is its exact
// value. Subnormal numbers and integers from 2^53 up in plain notation (rare here) are handed
// to std::to_chars itself.
#include "shortest.hpp"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "shortest_table.hpp"

namespace quorvane::cli {

namespace {

using u64 = std::uint64_t;

constexpr int significand_bits = 53;
constexpr int q_min = -1074;  // binary exponent of the smallest subnormal
constexpr u64 c_min = u64{1} << (significand_bits - 1);

// The 128-bit product a b as its upper and lower 64 bits (in 32-bit pieces where the
// compiler has no 128-bit integer: the 32-bit Windows build).
void multiply(u64 a, u64 b, u64& upper, u64& lower) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    upper = static_cast<u64>(product >> 64);
    lower = static_cast<u64>(product);
#else
    const u64 a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
    const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u64 middle = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
    upper = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    lower = (middle << 32) | (p00 & 0xffffffff);
#endif
}

u64 high(u64 a, u64 b) {
    u64 upper, lower;
    multiply(a, b, upper, lower);
    return upper;
}

// floor(e log10 2), floor(e log10 2 + log10 3/4), floor(e log2 10) over the exponents met
// (checked exactly by tools/gen_shortest_table.py).
int floor_log10_pow2(int e) { return static_cast<int>((static_cast<std::int64_t>(e) * 661971961083) >> 41); }
int floor_log10_three_quarters_pow2(int e) {
    return static_cast<int>((static_cast<std::int64_t>(e) * 661971961083 - 274743187321) >> 41);
}
int floor_log2_pow10(int e) { return static_cast<int>((static_cast<std::int64_t>(e) * 913124641741) >> 38); }

// floor(cp g 2^-127) with the lowest bit set when the quotient is not exact (g = g1 2^63 + g0).
u64 round_to_odd(u64 g1, u64 g0, u64 cp) {
    const u64 x1 = high(g0, cp);
    u64 y1, y0;
    multiply(g1, cp, y1, y0);
    const u64 z = (y0 >> 1) + x1;
    const u64 vbp = y1 + (z >> 63);
    constexpr u64 mask63 = (u64{1} << 63) - 1;
    return vbp | (((z & mask63) + mask63) >> 63);
}

// The shortest decimal f 10^e of the positive double c 2^q (c_min <= c < 2 c_min, a normal
// number): f has no more than 17 digits and may end in zeros.
void shortest_decimal(int q, u64 c, u64& f, int& e) {
    const u64 out = c & 1;  // the interval's ends belong to it when c is even
    const u64 cb = c << 2;
    const u64 cbr = cb + 2;
    u64 cbl;
    int k;
    if (c != c_min || q == q_min) {
        cbl = cb - 2;
        k = floor_log10_pow2(q);
    } else {  // a power of two: the interval below is half as wide
        cbl = cb - 1;
        k = floor_log10_three_quarters_pow2(q);
    }
    const int h = q + floor_log2_pow10(-k) + 2;
    const shortest_table::Power& g = shortest_table::powers[k - shortest_table::k_min];
    const u64 vb = round_to_odd(g.g1, g.g0, cb << h);
    const u64 vbl = round_to_odd(g.g1, g.g0, cbl << h);
    const u64 vbr = round_to_odd(g.g1, g.g0, cbr << h);
    const u64 s = vb >> 2;
    if (s >= 100) {
        // One digit fewer: the multiples of 10 next to s (floor(s / 10) by a multiplication).
        const u64 sp10 = 10 * high(s, u64{115292150460684698} << 4);
        const u64 tp10 = sp10 + 10;
        const bool upin = vbl + out <= sp10 << 2;
        const bool wpin = (tp10 << 2) + out <= vbr;
        if (upin != wpin) {
            f = upin ? sp10 : tp10;
            e = k;
            return;
        }
    }
    const u64 t = s + 1;
    const bool uin = vbl + out <= s << 2;
    const bool win = (t << 2) + out <= vbr;
    if (uin != win) {
        f = uin ? s : t;
        e = k;
        return;
    }
    // Both s and t read back: the closer, the even one on a tie.
    const std::int64_t cmp = static_cast<std::int64_t>(vb - ((s + t) << 1));
    f = cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t;
    e = k;
}

constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The number of digits of f (f < 10^19).
int digit_count(u64 f) {
    static constexpr u64 powers[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000,
                                     10000000000000000000u};
    // floor(log10 2^bits) or one less, from the bit length; then one comparison.
    const int bits = 64 - std::countl_zero(f | 1);
    const int guess = (bits * 1233) >> 12;
    return guess + (f >= powers[guess] ? 1 : 0);
}

// The eight digits of v < 10^8 at p, leading zeros included.
void write_eight(char* p, std::uint32_t v) {
    const std::uint32_t upper = v / 10000;
    const std::uint32_t lower = v % 10000;
    std::memcpy(p, digit_pairs + 2 * (upper / 100), 2);
    std::memcpy(p + 2, digit_pairs + 2 * (upper % 100), 2);
    std::memcpy(p + 4, digit_pairs + 2 * (lower / 100), 2);
    std::memcpy(p + 6, digit_pairs + 2 * (lower % 100), 2);
}

// The 24 digits of f < 10^19 at p, leading zeros included: the number's n digits are the
// last n.
void write_digits24(char* p, u64 f) {
    constexpr u64 ten8 = 100000000;
    const u64 upper = f / ten8;
    write_eight(p + 16, static_cast<std::uint32_t>(f % ten8));
    write_eight(p + 8, static_cast<std::uint32_t>(upper % ten8));
    write_eight(p, static_cast<std::uint32_t>(upper / ten8));
}

}  // namespace

char* write_shortest(char* p, double x) {
    const u64 bits = std::bit_cast<u64>(x);
    const u64 fraction = bits & (c_min - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    char* const start = p;
    if (biased == 0) {
        if (fraction != 0) return std::to_chars(p, p + 32, x).ptr;  // subnormal
        if (bits >> 63) *p++ = '-';
        *p++ = '0';
        return p;
    }
    if (bits >> 63) *p++ = '-';
    const u64 c = c_min | fraction;
    const int q = biased - 1075;  // |x| = c 2^q
    u64 f;
    int e;
    if (q < 0 && q > -significand_bits && ((c >> -q) << -q) == c) {
        f = c >> -q;  // an integer below 2^53: its own shortest decimal
        e = 0;
    } else {
        shortest_decimal(q, c, f, e);
    }
    while (f % 10 == 0) {
        f /= 10;
        ++e;
    }
    const int n = digit_count(f);
    // The digits with room behind them, so that they are copied in pieces of fixed length
    // (the bytes past the digits land beyond the text's end, inside the caller's 32 bytes).
    char all[48] = {};
    write_digits24(all, f);
    const char* const digits = all + 24 - n;
    // Plain notation where it is no longer than scientific (ties plain): n digits times 10^e.
    const bool plain = n == 1 ? (e >= -3 && e <= 4) : (e >= -(n + 3) && e <= 5);
    if (plain) {
        if (e >= 0) {
            // An integer: below 2^53 it is f 10^e exactly (a multiple of 10^e there reads
            // back to itself only); from 2^53 (to 10^22) the plain form is the exact integer,
            // which the shortest digits padded with zeros need not be: std::to_chars writes it.
            // Below 2^53: at most 16 digits and zeros, after a sign.
            if (q > 0) return std::to_chars(start, start + 32, x).ptr;
            std::memcpy(p, digits, 16);
            std::memcpy(p + n, "00000", 5);
            return p + n + e;
        }
        if (n + e > 0) {  // digits on both sides of the point: at most 16 after it
            const int whole = n + e;
            if (whole > 14) {  // the fixed pieces would pass the 32 bytes
                std::memcpy(p, digits, static_cast<std::size_t>(n));
                std::memmove(p + whole + 1, p + whole, static_cast<std::size_t>(n - whole));
                p[whole] = '.';
                return p + n + 1;
            }
            std::memcpy(p, digits, 16);
            p[whole] = '.';
            std::memcpy(p + whole + 1, digits + whole, 16);
            return p + n + 1;
        }
        // 0.ddd, 0.0ddd, ... with up to 3 zeros after the point.
        const int zeros = -(n + e);
        std::memcpy(p, "0.000", 5);
        std::memcpy(p + 2 + zeros, digits, 17);
        return p + 2 + zeros + n;
    }
    // Scientific: d[.ddd]e±XX.
    p[0] = digits[0];
    p[1] = '.';
    std::memcpy(p + 2, digits + 1, 16);
    p += n > 1 ? n + 1 : 1;
    int exponent = e + n - 1;
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    if (exponent < 0) exponent = -exponent;
    if (exponent >= 100) {
        *p++ = static_cast<char>('0' + exponent / 100);
        exponent %= 100;
    }
    std::memcpy(p, digit_pairs + 2 * exponent, 2);
    return p + 2;
}

}  // namespace quorvane::cli
