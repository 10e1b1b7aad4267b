#pragma once

#include <algorithm>

// Hard clip to [−1, 1] after +24 dB, antialiased with the second antiderivative. For a slow
// input inside the linear range the output is the scaled input one sample late.
class AntialiasedClipper
{
public:
    static constexpr double inputGain = 15.848931924611133;
    static constexpr double twiceInputGain = 31.697863849222266;

    double process(double x) noexcept
    {
        const double u0 = inputGain * x;
        const double u1 = inputGain * x1;
        const double u2 = inputGain * x2;
        const double twiceU1 = twiceInputGain * x1;
        const double y =
            term(u0, u1, (x - x1) * inputGain, twiceU1) + term(u2, u1, (x1 - x2) * inputGain, twiceU1);
        x2 = x1;
        x1 = x;
        return y;
    }
    void clear() noexcept { x1 = x2 = 0.0; }

private:
    static double sign(double u) noexcept { return u > 0.0 ? 1.0 : (u < 0.0 ? -1.0 : 0.0); }
    static bool linear(double u) noexcept { return -1.0 <= u && u <= 1.0; }

    // First and second antiderivatives of the clip.
    static double F1(double u) noexcept { return linear(u) ? u * u / 2.0 : u * sign(u) - 0.5; }
    static double F2(double u) noexcept
    {
        return linear(u) ? u * u * u / 3.0 : (u * u / 2.0 - 0.16666666666666666) * sign(u);
    }

    // Close inputs would divide by almost nothing: the clip of the midpoint stands in.
    static double term(double a, double b, double difference, double twiceB) noexcept
    {
        const double squared = difference * difference;
        if (squared <= 0.001)
            return 0.5 * std::clamp((a + twiceB) / 3.0, -1.0, 1.0);
        return (a * (F1(a) - F1(b)) + F2(b) - F2(a)) / squared;
    }

    double x1 = 0.0;
    double x2 = 0.0;
};
