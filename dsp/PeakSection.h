#pragma once

#include "DesignAngle.h"

#include <cmath>

// Second-order peak from (s² + n·s + 1)/(s² + d·s + 1), bilinear, pre-warped at the centre.
struct PeakCoefficients
{
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a0 = 1.0;
    double a1 = 0.0;
    double a2 = 0.0;

    // K = 1/tan(pi·f0/fs), a1 = 2·(1 − K²), n and d the prototype's damping terms.
    static PeakCoefficients fromDamping(double K, double a1, double n, double d) noexcept
    {
        return {(K + n) * K + 1.0, a1, (K - n) * K + 1.0, (K + d) * K + 1.0, a1, (K - d) * K + 1.0};
    }

    // A fixed peak from the folded constants pi·f0, pi·B and pi·B·10^(|G|/20): numerator and
    // denominator damping are nTerm and dTerm over fs·sin(2·pi·f0/fs).
    static PeakCoefficients fixed(double piF0, double nTerm, double dTerm, double fs) noexcept
    {
        const double K = 1.0 / DesignAngle::prewarp(piF0, fs);
        const double scale = fs * std::sin(DesignAngle::fullAngle(2.0 * piF0, fs));
        return fromDamping(K, 2.0 * (1.0 - K * K), nTerm / scale, dTerm / scale);
    }

    // bandwidthTerm a = pi·B/(fs·sin(2·pi·f0/fs)); a boost widens the numerator, a cut the
    // denominator, so the gain at f0 is 10^(G/20) either way.
    static PeakCoefficients design(double K, double a1, double bandwidthTerm, double gainDb) noexcept
    {
        const double g = std::pow(10.0, 0.05 * std::fabs(gainDb));
        if (gainDb > 0.0)
            return fromDamping(K, a1, g * bandwidthTerm, bandwidthTerm);
        return fromDamping(K, a1, bandwidthTerm, g * bandwidthTerm);
    }
};

// A peak whose centre, bandwidth and gain all follow smoothed values, designed anew from the
// rate terms pi/fs and 2·pi/fs: T = tan(f0·pi/fs), bandwidth term B/sin(f0·2·pi/fs)·(pi/fs).
inline PeakCoefficients designMovingPeak(double f0, double bandwidth, double gainDb, double piOverFs,
                                         double twoPiOverFs) noexcept
{
    const double T = std::tan(DesignAngle::limitHalf(f0 * piOverFs));
    const double bandwidthTerm = bandwidth / std::sin(DesignAngle::limitFull(f0 * twoPiOverFs)) * piOverFs;
    return PeakCoefficients::design(1.0 / T, 2.0 * (1.0 - 1.0 / (T * T)), bandwidthTerm, gainDb);
}

// A peak whose centre and bandwidth are fixed and whose gain moves.
struct FixedPeakDesign
{
    double K = 0.0;
    double a1 = 0.0;
    double bandwidthTerm = 0.0;

    // Centre and bandwidth from the folded constants pi·f0 and pi·B.
    static FixedPeakDesign of(double piF0, double piB, double fs) noexcept
    {
        const double K = 1.0 / DesignAngle::prewarp(piF0, fs);
        return {K, 2.0 * (1.0 - K * K), piB / (fs * std::sin(DesignAngle::fullAngle(2.0 * piF0, fs)))};
    }

    PeakCoefficients at(double gainDb) const noexcept
    {
        return PeakCoefficients::design(K, a1, bandwidthTerm, gainDb);
    }
};

// Direct form II.
class PeakSection
{
public:
    double process(double x, const PeakCoefficients& k) noexcept { return process(x, k, 1.0); }

    // A gain following the peak sits in the output numerator.
    double process(double x, const PeakCoefficients& k, double gain) noexcept
    {
        const double w = x - (k.a2 * w2 + k.a1 * w1) / k.a0;
        const double y = gain * (k.b0 * w + k.b1 * w1 + k.b2 * w2) / k.a0;
        w2 = w1;
        w1 = w;
        return y;
    }
    void clear() noexcept { w1 = w2 = 0.0; }

private:
    double w1 = 0.0;
    double w2 = 0.0;
};
