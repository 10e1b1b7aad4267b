#pragma once

#include "Decibels.h"
#include "DesignAngle.h"
#include "Lanes.h"

#include <cmath>

// Second-order peak from (s² + n·s + 1)/(s² + d·s + 1), bilinear, pre-warped at the centre, its
// coefficients divided by a0. b1 equals a1.
template <typename C> struct PeakCoefficients
{
    C b0, b2, a1, a2;

    // From the unnormalised b0, b2, a0, a1, a2 and 1/a0.
    static PeakCoefficients scaled(const C& b0, const C& b2, const C& a1, const C& a2,
                                   const C& inverseA0) noexcept
    {
        return {b0 * inverseA0, b2 * inverseA0, a1 * inverseA0, a2 * inverseA0};
    }

    // With K = 1/tan(pi·f0/fs): a0 = (K + d)·K + 1, a1 = 2·(1 − K²), a2 = (K − d)·K + 1, and b0,
    // b2 the same with n.
    static PeakCoefficients fromDamping(double K, double n, double d) noexcept
    {
        const double a0 = (K + d) * K + 1.0;
        return scaled((K + n) * K + 1.0, (K - n) * K + 1.0, 2.0 * (1.0 - K * K), (K - d) * K + 1.0, 1.0 / a0);
    }

    // A fixed peak from the folded constants pi·f0, pi·B and pi·B·10^(|G|/20): numerator and
    // denominator damping are nTerm and dTerm over fs·sin(2·pi·f0/fs).
    static PeakCoefficients fixed(double piF0, double nTerm, double dTerm, double fs) noexcept
    {
        const double K = 1.0 / DesignAngle::prewarp(piF0, fs);
        const double scale = fs * std::sin(DesignAngle::fullAngle(2.0 * piF0, fs));
        return fromDamping(K, nTerm / scale, dTerm / scale);
    }
};

// A peak's design before the division by a0, every coefficient multiplied by one factor. With
// K² + 1, 2·(1 − K²) and a·K (a = pi·B/(fs·sin(2·pi·f0/fs))) and Q = 10^(G/20): a boost puts
// Q·a in the numerator, a cut a/Q in the denominator, which times Q is Q·(K² + 1) + a·K.
template <typename C> struct UnscaledPeak
{
    C b0, b2, a0, a1, a2;

    static UnscaledPeak of(const C& squarePlusOne, const C& twoOneMinusSquare, const C& dampingK,
                           const C& gainDb, const C& Q) noexcept
    {
        const C cutScale = Lanes::select(gainDb > 0.0, C(1.0), Q);
        const C common = squarePlusOne * cutScale;
        const C numerator = dampingK * Q;
        return {common + numerator, common - numerator, common + dampingK, twoOneMinusSquare * cutScale,
                common - dampingK};
    }

    PeakCoefficients<C> normalised(const C& inverseA0) const noexcept
    {
        return PeakCoefficients<C>::scaled(b0, b2, a1, a2, inverseA0);
    }
    PeakCoefficients<C> normalised() const noexcept { return normalised(1.0 / a0); }
};

// A peak whose centre, bandwidth and gain all follow smoothed values, from the rate term pi/fs:
// T = tan(f0·pi/fs), and sin(2·pi·f0/fs) = 2·T/(1 + T²) from the same T. Everything is
// multiplied by T², so no 1/T is needed: a·K becomes a·T = B·(pi/fs)·(1 + T²)/2.
template <typename V>
PeakCoefficients<V> designMovingPeak(const V& f0, const V& bandwidth, const V& gainDb,
                                     double piOverFs) noexcept
{
    const V T = Lanes::tan(DesignAngle::limitHalf(f0 * piOverFs));
    const V squared = T * T;
    const V squarePlusOne = 1.0 + squared;
    const V dampingT = bandwidth * (0.5 * piOverFs) * squarePlusOne;
    const V Q = Decibels::powerOfTen(gainDb, 0.05);
    return UnscaledPeak<V>::of(squarePlusOne, 2.0 * (squared - 1.0), dampingT, gainDb, Q).normalised();
}

// A peak whose centre and bandwidth are fixed and whose gain moves.
struct FixedPeakDesign
{
    double squarePlusOne = 1.0;
    double twoOneMinusSquare = 2.0;
    double K = 0.0;
    double bandwidthTerm = 0.0;

    // Centre and bandwidth from the folded constants pi·f0 and pi·B. A peak whose bandwidth
    // moves takes pi·B = pi and multiplies its bandwidth into the term.
    static FixedPeakDesign of(double piF0, double piB, double fs) noexcept
    {
        const double K = 1.0 / DesignAngle::prewarp(piF0, fs);
        return {K * K + 1.0, 2.0 * (1.0 - K * K), K,
                piB / (fs * std::sin(DesignAngle::fullAngle(2.0 * piF0, fs)))};
    }

    // Q = 10^(G/20), shared with whatever else follows the same gain.
    template <typename V> UnscaledPeak<V> unscaled(const V& gainDb, const V& Q, const V& term) const noexcept
    {
        return UnscaledPeak<V>::of(V(squarePlusOne), V(twoOneMinusSquare), term * K, gainDb, Q);
    }
    template <typename V> UnscaledPeak<V> unscaled(const V& gainDb, const V& Q) const noexcept
    {
        return unscaled(gainDb, Q, V(bandwidthTerm));
    }
    template <typename V> PeakCoefficients<V> at(const V& gainDb) const noexcept
    {
        return unscaled(gainDb, Decibels::powerOfTen(gainDb, 0.05)).normalised();
    }
};

// Direct form II.
template <typename V> class PeakSection
{
public:
    template <typename C> V process(const V& x, const PeakCoefficients<C>& k) noexcept
    {
        const V w = x - (k.a2 * w2 + k.a1 * w1);
        const V y = k.b0 * w + k.a1 * w1 + k.b2 * w2;
        w2 = w1;
        w1 = w;
        return y;
    }

    // A gain following the peak sits in the output numerator.
    template <typename C> V process(const V& x, const PeakCoefficients<C>& k, const V& gain) noexcept
    {
        return gain * process(x, k);
    }

private:
    V w1{};
    V w2{};
};
