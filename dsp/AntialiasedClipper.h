#pragma once

#include "Lanes.h"

// Hard clip to [−1, 1] after +24 dB, antialiased with the second antiderivative. For a slow
// input inside the linear range the output is the scaled input one sample late.
template <typename V> class AntialiasedClipper
{
public:
    static constexpr double inputGain = 15.848931924611133;
    static constexpr double twiceInputGain = 31.697863849222266;

    V process(const V& x) noexcept
    {
        const V u0 = inputGain * x;
        const V u2 = inputGain * x2;
        const V twiceU1 = twiceInputGain * x1;
        const V f1 = F1(u0);
        const V f2 = F2(u0);
        // The antiderivatives of the two earlier inputs are the ones computed when they came in.
        const V y = term(u0, f1, f1Previous, f2, f2Previous, (x - x1) * inputGain, twiceU1) +
                    term(u2, f1BeforePrevious, f1Previous, f2BeforePrevious, f2Previous,
                         (x1 - x2) * inputGain, twiceU1);
        x2 = x1;
        x1 = x;
        f1BeforePrevious = f1Previous;
        f1Previous = f1;
        f2BeforePrevious = f2Previous;
        f2Previous = f2;
        return y;
    }

private:
    // First and second antiderivatives of the clip; beyond the clip u·sgn(u) is |u|.
    static V F1(const V& u) noexcept
    {
        const V magnitude = Lanes::abs(u);
        return Lanes::select(magnitude <= 1.0, u * u / 2.0, magnitude - 0.5);
    }
    static V F2(const V& u) noexcept
    {
        // Beyond the clip u²/2 − 1/6 is positive: sgn(u) only gives it u's sign.
        return Lanes::select(Lanes::abs(u) <= 1.0, u * u * u * (1.0 / 3.0),
                             Lanes::copySign(u * u / 2.0 - 0.16666666666666666, u));
    }

    // Close inputs would divide by almost nothing: the clip of the midpoint stands in.
    static V term(const V& a, const V& F1a, const V& F1b, const V& F2a, const V& F2b, const V& difference,
                  const V& twiceB) noexcept
    {
        const V squared = difference * difference;
        const V midpoint = (a + twiceB) * (1.0 / 3.0);
        const V clipped = Lanes::min(Lanes::max(midpoint, V(-1.0)), V(1.0));
        return Lanes::select(squared <= 0.001, 0.5 * clipped, (a * (F1a - F1b) + F2b - F2a) / squared);
    }

    V x1{};
    V x2{};
    V f1Previous{};
    V f1BeforePrevious{};
    V f2Previous{};
    V f2BeforePrevious{};
};
