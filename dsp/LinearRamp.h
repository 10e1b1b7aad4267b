#pragma once

#include <algorithm>

// Moves by a fixed step per sample and lands exactly on its target.
class LinearRamp
{
public:
    double next(double target, double step) noexcept
    {
        const double up = value + step;
        value = up < target ? up : std::max(value - step, target);
        return value;
    }
    double current() const noexcept { return value; }
    void clear() noexcept { value = 0.0; }

private:
    double value = 0.0;
};
