#pragma once

#include <cmath>

// Coefficients of y[n] = (b0·x[n] + b1·x1 − a1·y1)/a0. A fixed gain in front of a section is
// multiplied into b0 and b1.
struct FirstOrderCoefficients
{
    double b0 = 0.0;
    double b1 = 0.0;
    double a0 = 1.0;
    double a1 = 0.0;

    // Low-pass from K = 1/tan(pi·fc/fs): gain at DC, 0 at Nyquist.
    static FirstOrderCoefficients lowPassK(double K, double gain) noexcept
    {
        return {gain, gain, 1.0 + K, 1.0 - K};
    }
    // The same low-pass from T = tan(pi·fc/fs).
    static FirstOrderCoefficients lowPassT(double T, double gain) noexcept
    {
        const double b = gain * T;
        return {b, b, 1.0 + T, T - 1.0};
    }
    // High-pass from K: 0 at DC, gain at Nyquist.
    static FirstOrderCoefficients highPassK(double K, double gain) noexcept
    {
        const double b = gain * K;
        return {b, -b, 1.0 + K, 1.0 - K};
    }
    // The same high-pass from T.
    static FirstOrderCoefficients highPassT(double T, double gain) noexcept
    {
        return {gain, -gain, 1.0 + T, T - 1.0};
    }
    // Cookbook low shelf: A² at DC, 1 at Nyquist; s, c are sin and cos of 2·pi·f/fs.
    static FirstOrderCoefficients lowShelf(double s, double c, double A, double invA) noexcept
    {
        return {1.0 + c + A * s, A * s - 1.0 - c, 1.0 + c + s * invA, s * invA - 1.0 - c};
    }
    // Shelves driven by a gain in dB: A = 10^(G/40).
    static FirstOrderCoefficients lowShelfDb(double s, double c, double gainDb) noexcept
    {
        const double A = std::pow(10.0, 0.025 * gainDb);
        return lowShelf(s, c, A, 1.0 / A);
    }
    static FirstOrderCoefficients highShelfDb(double s, double c, double gainDb) noexcept
    {
        const double A = std::pow(10.0, 0.025 * gainDb);
        return highShelf(s, c, A, 1.0 / A);
    }
    // Cookbook high shelf: 1 at DC, A² at Nyquist.
    static FirstOrderCoefficients highShelf(double s, double c, double A, double invA) noexcept
    {
        const double onePlusC = 1.0 + c;
        return {s + A * onePlusC, s - A * onePlusC, s + onePlusC * invA, s - onePlusC * invA};
    }
};

// Sine and cosine of a shelf's fixed angle.
struct ShelfAngle
{
    double s = 0.0;
    double c = 1.0;

    static ShelfAngle of(double w) noexcept { return {std::sin(w), std::cos(w)}; }
    FirstOrderCoefficients lowShelfDb(double gainDb) const noexcept
    {
        return FirstOrderCoefficients::lowShelfDb(s, c, gainDb);
    }
    FirstOrderCoefficients highShelfDb(double gainDb) const noexcept
    {
        return FirstOrderCoefficients::highShelfDb(s, c, gainDb);
    }
};

class FirstOrderSection
{
public:
    double process(double x, const FirstOrderCoefficients& k) noexcept
    {
        const double y = (k.b0 * x + k.b1 * x1 - k.a1 * y1) / k.a0;
        x1 = x;
        y1 = y;
        return y;
    }
    void clear() noexcept { x1 = y1 = 0.0; }

private:
    double x1 = 0.0;
    double y1 = 0.0;
};
