#pragma once

// One-pole smoother: y = retain·y + weightedTarget, where weightedTarget is the target already
// multiplied by its input coefficient (44.1/fs times any folded factor).
class ControlSmoother
{
public:
    double next(double weightedTarget, double retain) noexcept
    {
        value = retain * value + weightedTarget;
        return value;
    }
    double current() const noexcept { return value; }
    void clear() noexcept { value = 0.0; }

private:
    double value = 0.0;
};
