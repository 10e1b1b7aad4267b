#pragma once

#include "FirstOrderSection.h"
#include "PeakSection.h"

enum class Shelf
{
    low,
    high
};

// The coefficients of a shelf and a peak on the same gain.
template <typename C> struct ShelfOrPeakCoefficients
{
    FirstOrderCoefficients<C> shelf;
    PeakCoefficients<C> peak;
};

// A first-order shelf and a peak driven by the same gain in dB. Both run on every sample so that
// either can take over at a block boundary with current memories; the sign of the control picks
// one.
template <Shelf kind> struct ShelfOrPeakDesign
{
    // One power of ten serves both: the shelf's A = 10^(G/40) and the peak's Q = A².
    template <typename C> ShelfOrPeakCoefficients<C> at(const C& gainDb) const noexcept
    {
        const C A = shelfAmplitude(gainDb);
        const auto shelf = kind == Shelf::low ? angle.lowShelfUnscaled(A) : angle.highShelfUnscaled(A);
        const auto peakDesign = peak.unscaled(gainDb, A * A);
        // One division for both normalisations.
        const C inverseProduct = 1.0 / (shelf.a0 * peakDesign.a0);
        return {shelf.normalised(peakDesign.a0 * inverseProduct),
                peakDesign.normalised(shelf.a0 * inverseProduct)};
    }

    ShelfAngle angle;
    FixedPeakDesign peak;
};

template <typename V> class ShelfOrPeak
{
public:
    template <typename C>
    V process(const V& x, const ShelfOrPeakCoefficients<C>& k, const auto& peakSelected) noexcept
    {
        const V shelved = shelfSection.process(x, k.shelf);
        const V peaked = peakSection.process(x, k.peak);
        return Lanes::select(peakSelected, peaked, shelved);
    }

private:
    FirstOrderSection<V> shelfSection;
    PeakSection<V> peakSection;
};
