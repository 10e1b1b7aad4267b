#pragma once

// Second-order Butterworth low-pass with its gain folded into the output factor.
struct ButterworthCoefficients
{
    double a0 = 1.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double outputFactor = 1.0;

    // K = 1/tan(pi·fc/fs).
    static ButterworthCoefficients design(double K, double gain) noexcept
    {
        constexpr double q = 1.414213562373095;
        const double a0 = (K + q) * K + 1.0;
        return {a0, 2.0 * (1.0 - K * K), (K - q) * K + 1.0, gain / a0};
    }
};

// Direct form II.
class ButterworthLowPass
{
public:
    double process(double x, const ButterworthCoefficients& k) noexcept
    {
        const double w = x - (k.a2 * w2 + k.a1 * w1) / k.a0;
        const double y = (w + 2.0 * w1 + w2) * k.outputFactor;
        w2 = w1;
        w1 = w;
        return y;
    }
    void clear() noexcept { w1 = w2 = 0.0; }

private:
    double w1 = 0.0;
    double w2 = 0.0;
};
