#pragma once

// Second-order Butterworth low-pass, its recursion divided by a0 and its gain and 1/a0 folded
// into the output factor.
struct ButterworthCoefficients
{
    double a1 = 0.0;
    double a2 = 0.0;
    double outputFactor = 1.0;

    // K = 1/tan(pi·fc/fs).
    static ButterworthCoefficients design(double K, double gain) noexcept
    {
        constexpr double q = 1.414213562373095;
        const double inverseA0 = 1.0 / ((K + q) * K + 1.0);
        return {2.0 * (1.0 - K * K) * inverseA0, ((K - q) * K + 1.0) * inverseA0, gain * inverseA0};
    }
};

// Direct form II.
template <typename V> class ButterworthLowPass
{
public:
    V process(const V& x, const ButterworthCoefficients& k) noexcept
    {
        const V w = x - (k.a2 * w2 + k.a1 * w1);
        const V y = (w + 2.0 * w1 + w2) * k.outputFactor;
        w2 = w1;
        w1 = w;
        return y;
    }

private:
    V w1{};
    V w2{};
};
