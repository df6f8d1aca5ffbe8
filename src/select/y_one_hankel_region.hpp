// The region where Y is formed from one Hankel function instead of two: z on the positive real
// axis (Im z = ±0), plain values. There, for real order, H⁽²⁾(ν, x) = conj H⁽¹⁾(ν, x)
// (DLMF 10.11.9), and the two K evaluations behind them run at ζ = ∓ix, whose arithmetic is
// the mirror image of each other bit for bit; so Y = (H⁽¹⁾ − H⁽²⁾)/(2i) = Im H⁽¹⁾ exactly as
// the combination rounds it, with the same flags and underflow count, at half the cost. Scaled
// values keep the combination (their factors e^(±ix) round differently).
#pragma once

#include "core/core.hpp"

namespace quorvane::detail {

inline bool y_one_hankel_region(complex z, Scaling scaling) {
    return scaling == Scaling::plain && z.imag() == 0.0 && z.real() > 0.0;
}

}  // namespace quorvane::detail
