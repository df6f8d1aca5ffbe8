// The constants of the core, by name: the IEEE double machine constants (machine::, from
// std::numeric_limits) and the mathematical constants the routines use (math::), each the same
// double as the decimal literal it stands for (the static_asserts below compare them with those
// literals, so a constant can never drift from the value the routines were written and measured
// with).
// The two namespaces keep the short names apart from the local constants of the routines.
#pragma once

#include <cstdint>
#include <limits>
#include <numbers>

namespace quorvane::detail {

// ---- Machine constants of IEEE double (machine::) -------------------------------------------
namespace machine {
inline constexpr double smallest_normal = std::numeric_limits<double>::min();  // 2^−1022
inline constexpr double largest_finite = std::numeric_limits<double>::max();   // (2 − 2^−52)·2^1023
inline constexpr double epsilon = std::numeric_limits<double>::epsilon();      // 2^−52 (at 1)
inline constexpr double unit_roundoff = epsilon / 2.0;                         // 2^−53
// Binary digits of the significand (53) and the exponent range: 2^(min_exponent − 1) is the
// smallest normal number (min_exponent = −1021, the <limits> convention), 2^max_binary_exponent
// the largest power of two (1023).
inline constexpr int significand_digits = std::numeric_limits<double>::digits;
inline constexpr int min_exponent = std::numeric_limits<double>::min_exponent;
inline constexpr int max_binary_exponent = std::numeric_limits<double>::max_exponent - 1;
// The largest 32-bit integer: the loss-of-significance bounds stay where an order or |z| still
// fits the integer type of the host's callers.
inline constexpr std::int32_t largest_int32 = std::numeric_limits<std::int32_t>::max();

static_assert(std::numeric_limits<double>::is_iec559 && significand_digits == 53);
static_assert(min_exponent == -1021 && max_binary_exponent == 1023);
static_assert(smallest_normal == 2.2250738585072014e-308);
static_assert(largest_finite == 1.7976931348623157e308);
static_assert(epsilon == 2.220446049250313e-16 && unit_roundoff == 1.1102230246251565e-16);
static_assert(largest_int32 == 2147483647);
}  // namespace machine

// ---- Mathematical constants, the nearest doubles (math::) -----------------------------------
namespace math {
inline constexpr double pi = std::numbers::pi;
inline constexpr double half_pi = pi / 2.0;               // π/2 (halving is exact)
inline constexpr double three_half_pi = 4.71238898038469;  // 3π/2
inline constexpr double two_thirds = 2.0 / 3.0;
inline constexpr double ln2 = std::numbers::ln2;
inline constexpr double log10_2 = 0.3010299956639812;      // log10(2): decimal digits per bit
inline constexpr double log2_e = std::numbers::log2e;       // 1/ln 2
inline constexpr double sqrt3 = std::numbers::sqrt3;
inline constexpr double half_sqrt3 = sqrt3 / 2.0;          // sin(π/3)
inline constexpr double one_over_two_pi = 0.15915494309189535;  // 1/(2π)
inline constexpr double two_over_pi = 0.6366197723675814;       // 2/π
inline constexpr double six_over_pi = 1.909859317102744;        // 6/π
inline constexpr double sqrt_half_pi = 1.2533141373155003;      // √(π/2)
inline constexpr double ln_sqrt_two_pi = 0.9189385332046728;    // ln √(2π)
inline constexpr double ln_two_sqrt_pi = 1.2655121234846454;    // ln(2√π)
inline constexpr double sixty_four_ln2 = 64.0 * ln2;            // 64·ln 2 (exact multiple)

static_assert(pi == 3.141592653589793);
static_assert(half_pi == 1.5707963267948966);
static_assert(three_half_pi == 1.5 * pi);
static_assert(two_thirds == 0.6666666666666666);
static_assert(ln2 == 0.6931471805599453);
static_assert(log2_e == 1.4426950408889634);
static_assert(sqrt3 == 1.7320508075688772);
static_assert(half_sqrt3 == 0.8660254037844386);
static_assert(one_over_two_pi == std::numbers::inv_pi / 2.0);
static_assert(two_over_pi == 2.0 * std::numbers::inv_pi);
static_assert(sixty_four_ln2 == 44.361419555836500);
}  // namespace math

}  // namespace quorvane::detail
