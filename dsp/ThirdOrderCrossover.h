#pragma once

// Third-order Butterworth low-pass plus the matching high-pass at −40 dB, both branches at −6 dB.
struct CrossoverCoefficients
{
    double onePlusT = 1.0;
    double oneMinusK = 0.0;
    double onePlusK = 1.0;
    double a0 = 1.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double highScale = 0.0;

    // T = tan(pi·fc/fs).
    static CrossoverCoefficients design(double T) noexcept
    {
        constexpr double q = 1.0000000000000004;
        const double K = 1.0 / T;
        return {1.0 + T,           1.0 - K,       1.0 + K, (K + q) * K + 1.0, 2.0 * (1.0 - K * K),
                (K - q) * K + 1.0, 0.01 * (K * K)};
    }
};

class ThirdOrderCrossover
{
public:
    double process(double x, const CrossoverCoefficients& k) noexcept
    {
        const double u = (0.5 * (x + x1) - k.oneMinusK * u1) / k.onePlusK;
        const double h = 0.5 * (x - x1) / k.onePlusT - h1 * k.oneMinusK / k.onePlusK;
        const double p = u - (k.a2 * p2 + k.a1 * p1) / k.a0;
        const double z = h - (k.a2 * z2 + k.a1 * z1) / k.a0;
        const double y = (k.highScale * (z - 2.0 * z1 + z2) + p + 2.0 * p1 + p2) / k.a0;
        x1 = x;
        u1 = u;
        h1 = h;
        p2 = p1;
        p1 = p;
        z2 = z1;
        z1 = z;
        return y;
    }
    void clear() noexcept { x1 = u1 = h1 = p1 = p2 = z1 = z2 = 0.0; }

private:
    double x1 = 0.0;
    double u1 = 0.0;
    double h1 = 0.0;
    double p1 = 0.0;
    double p2 = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
};
