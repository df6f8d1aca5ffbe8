// spherical_prefactor: √(π/2)/√z, the factor of the spherical functions (DLMF 10.47.3), for any
// finite z != 0. The root is principal with Im z = −0 taken as +0 (the upper side of the cut, as
// the cylinder functions take it). 1/√z = conj(u)/r with r = |√z| and u = √z/r, so neither π/(2z)
// (which overflows for |z| below ~1e-308) nor a complex division (whose |·|² underflows there)
// appears.
#include <cmath>

#include "api/derived.hpp"

namespace quorvane::derived {

complex spherical_prefactor(complex z) {
    constexpr double sqrt_half_pi = 1.2533141373155003;
    const complex w(z.real(), z.imag() == 0.0 ? 0.0 : z.imag());
    const complex s = std::sqrt(w);
    const double r = std::hypot(s.real(), s.imag());
    const double scale = sqrt_half_pi / r;
    return {scale * (s.real() / r), -scale * (s.imag() / r)};
}

}  // namespace quorvane::derived
