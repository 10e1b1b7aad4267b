#pragma once

#include "Lanes.h"

// Powers of ten through exp: 10^(k·x) = e^(x·k·ln 10), the exact same value but for rounding,
// at a fraction of pow's cost.
namespace Decibels
{
inline constexpr double ln10 = 2.302585092994046;

// 10^(exponentFactor·x), with the factor folded into one constant.
template <typename V> V powerOfTen(const V& x, double exponentFactor) noexcept
{
    return Lanes::exp(x * (exponentFactor * ln10));
}
} // namespace Decibels
