#pragma once

#include "Lanes.h"

// Moves by a fixed step per sample and lands exactly on its target.
template <typename V> class LinearRamp
{
public:
    V next(const V& target, double step) noexcept
    {
        const V up = value + step;
        value = Lanes::select(up < target, up, Lanes::max(value - step, target));
        return value;
    }
    V current() const noexcept { return value; }

private:
    V value{};
};
