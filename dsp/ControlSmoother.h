#pragma once

#include "Lanes.h"

// One-pole smoother: y = retain·y + weightedTarget, where weightedTarget is the target already
// multiplied by its input coefficient (44.1/fs times any folded factor).
template <typename V> class ControlSmoother
{
public:
    // The input weight k·44.1/fs from the folded constant k·44.1. Below a working rate of 44.1 Hz
    // the pole 1 − 44.1/fs would turn negative (and diverge under 22.05 Hz), so there the
    // smoother follows its target at once.
    static double weight(double foldedConstant, double fs) noexcept
    {
        return fs >= 44.1 ? foldedConstant / fs : foldedConstant / 44.1;
    }
    static double retain(double fs) noexcept { return fs >= 44.1 ? 1.0 - 44.1 / fs : 0.0; }

    V next(const V& weightedTarget, double retain) noexcept
    {
        value = retain * value + weightedTarget;
        return value;
    }

    // At its fixed point, bit for bit, in every lane: it keeps this value for as long as the
    // target stays, so whatever is designed from it holds exactly.
    bool settled(const V& weightedTarget, double retain) const noexcept
    {
        return Lanes::all(retain * value + weightedTarget == value);
    }

    V current() const noexcept { return value; }

private:
    V value{};
};
