#pragma once

#include "Decibels.h"
#include "Lanes.h"

#include <cmath>

// Coefficients of y[n] = b0·x[n] + b1·x1 − a1·y1, already divided by a0 so that the sample loop
// only multiplies. A fixed gain in front of a section is multiplied into b0 and b1. C is double
// for a design every lane shares, or the lanes' type for a design per lane.
template <typename C> struct FirstOrderCoefficients
{
    C b0, b1, a1;

    // From the unnormalised b0, b1, a0, a1.
    static FirstOrderCoefficients normalised(const C& b0, const C& b1, const C& a0, const C& a1) noexcept
    {
        const C inverse = 1.0 / a0;
        return {b0 * inverse, b1 * inverse, a1 * inverse};
    }

    // Low-pass from K = 1/tan(pi·fc/fs): gain at DC, 0 at Nyquist.
    static FirstOrderCoefficients lowPassK(const C& K, double gain) noexcept
    {
        return normalised(C(gain), C(gain), 1.0 + K, 1.0 - K);
    }
    // The same low-pass from T = tan(pi·fc/fs).
    static FirstOrderCoefficients lowPassT(const C& T, double gain) noexcept
    {
        const C b = gain * T;
        return normalised(b, b, 1.0 + T, T - 1.0);
    }
    // High-pass from K: 0 at DC, gain at Nyquist.
    static FirstOrderCoefficients highPassK(const C& K, double gain) noexcept
    {
        const C b = gain * K;
        return normalised(b, 0.0 - b, 1.0 + K, 1.0 - K);
    }
    // The same high-pass from T.
    static FirstOrderCoefficients highPassT(const C& T, double gain) noexcept
    {
        return normalised(C(gain), C(-gain), 1.0 + T, T - 1.0);
    }
};

// A first-order design before the division by a0.
template <typename C> struct UnscaledFirstOrder
{
    C b0, b1, a0, a1;

    FirstOrderCoefficients<C> normalised(const C& inverseA0) const noexcept
    {
        return {b0 * inverseA0, b1 * inverseA0, a1 * inverseA0};
    }
    FirstOrderCoefficients<C> normalised() const noexcept { return normalised(1.0 / a0); }
};

// A shelf's fixed angle: s = sin(w), c = cos(w), w = 2·pi·f/fs.
struct ShelfAngle
{
    double s = 0.0;
    double c = 1.0;

    static ShelfAngle of(double w) noexcept { return {std::sin(w), std::cos(w)}; }

    // Cookbook low shelf with a fixed gain: A² at DC, 1 at Nyquist.
    FirstOrderCoefficients<double> lowShelf(double A, double invA) const noexcept
    {
        const double onePlusC = 1.0 + c;
        return UnscaledFirstOrder<double>{onePlusC + A * s, A * s - onePlusC, onePlusC + s * invA,
                                          s * invA - onePlusC}
            .normalised();
    }
    // Cookbook high shelf with a fixed gain: 1 at DC, A² at Nyquist.
    FirstOrderCoefficients<double> highShelf(double A, double invA) const noexcept
    {
        const double onePlusC = 1.0 + c;
        return UnscaledFirstOrder<double>{s + A * onePlusC, s - A * onePlusC, s + onePlusC * invA,
                                          s - onePlusC * invA}
            .normalised();
    }

    // The same shelves for a gain that moves, every coefficient multiplied by A so that 1/A is
    // not needed; the normalisation cancels the factor.
    template <typename C> UnscaledFirstOrder<C> lowShelfUnscaled(const C& A) const noexcept
    {
        const C scaledOnePlusC = A * (1.0 + c);
        const C squaredS = A * A * s;
        return {scaledOnePlusC + squaredS, squaredS - scaledOnePlusC, scaledOnePlusC + s, s - scaledOnePlusC};
    }
    template <typename C> UnscaledFirstOrder<C> highShelfUnscaled(const C& A) const noexcept
    {
        const C scaledS = A * s;
        const C squaredOnePlusC = A * A * (1.0 + c);
        return {scaledS + squaredOnePlusC, scaledS - squaredOnePlusC, scaledS + (1.0 + c),
                scaledS - (1.0 + c)};
    }
    template <typename C> FirstOrderCoefficients<C> lowShelf(const C& A) const noexcept
    {
        return lowShelfUnscaled(A).normalised();
    }
    template <typename C> FirstOrderCoefficients<C> highShelf(const C& A) const noexcept
    {
        return highShelfUnscaled(A).normalised();
    }
};

// A shelf's A = 10^(G/40) for a gain G in dB.
template <typename V> V shelfAmplitude(const V& gainDb) noexcept
{
    return Decibels::powerOfTen(gainDb, 1.0 / 40.0);
}

template <typename V> class FirstOrderSection
{
public:
    template <typename C> V process(const V& x, const FirstOrderCoefficients<C>& k) noexcept
    {
        const V y = k.b0 * x + k.b1 * x1 - k.a1 * y1;
        x1 = x;
        y1 = y;
        return y;
    }

private:
    V x1{};
    V y1{};
};
