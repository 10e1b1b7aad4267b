#pragma once

#include "Lanes.h"

#include <algorithm>
#include <cmath>

// Working rate and design angles shared by every section.
namespace DesignAngle
{
inline constexpr double pi = 3.141592653589793;

// Sections are designed no higher than 0.45 of the working rate: above half the rate the bilinear
// designs turn unstable. Below the limit the angle passes untouched, bit for bit.
inline constexpr double maxHalfAngle = 0.45 * pi;
inline constexpr double maxFullAngle = 2.0 * maxHalfAngle;

// The host rate as the sections see it: at least 1 Hz, at most 192 kHz.
inline double workingRate(int rate)
{
    return static_cast<double>(std::clamp(rate, 1, 192000));
}

// pi·f/fs, limited; NaN maps to the limit so that no section is designed from it.
template <typename V> V limitHalf(const V& angle)
{
    return Lanes::select(angle < maxHalfAngle, angle, V(maxHalfAngle));
}

// 2·pi·f/fs, limited.
inline double limitFull(double angle)
{
    return angle < maxFullAngle ? angle : maxFullAngle;
}

// T = tan(pi·f/fs) from the folded constant pi·f.
inline double prewarp(double piF, double fs)
{
    return std::tan(limitHalf(piF / fs));
}

// The angle 2·pi·f/fs from the folded constant 2·pi·f.
inline double fullAngle(double twoPiF, double fs)
{
    return limitFull(twoPiF / fs);
}
} // namespace DesignAngle
