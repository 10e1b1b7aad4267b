#pragma once

#include "CoefficientCache.h"
#include "FirstOrderSection.h"
#include "PeakSection.h"

// A first-order shelf and a peak driven by the same gain, both running on every sample so that
// either can take over at a block boundary with current memories; the sign of the control picks one.
class ShelfOrPeak
{
public:
    enum class Shelf
    {
        low,
        high
    };

    void setDesign(Shelf kind, ShelfAngle angle, FixedPeakDesign peak) noexcept
    {
        shelfKind = kind;
        shelfAngle = angle;
        peakDesign = peak;
        cache.invalidate();
    }

    double process(double x, double gainDb, bool peakSelected) noexcept
    {
        const auto& k = cache.get(
            [&]
            {
                return Coefficients{shelfKind == Shelf::low ? shelfAngle.lowShelfDb(gainDb)
                                                            : shelfAngle.highShelfDb(gainDb),
                                    peakDesign.at(gainDb)};
            },
            gainDb);
        const double shelved = shelf.process(x, k.shelf);
        const double peaked = peak.process(x, k.peak);
        return peakSelected ? peaked : shelved;
    }

    void clear() noexcept
    {
        shelf.clear();
        peak.clear();
    }
    void invalidate() noexcept { cache.invalidate(); }

private:
    struct Coefficients
    {
        FirstOrderCoefficients shelf;
        PeakCoefficients peak;
    };

    Shelf shelfKind = Shelf::low;
    ShelfAngle shelfAngle;
    FixedPeakDesign peakDesign;
    FirstOrderSection shelf;
    PeakSection peak;
    CoefficientCache<Coefficients, 1> cache;
};
