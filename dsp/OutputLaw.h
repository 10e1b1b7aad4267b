#pragma once

// The wet signal turned over by the phase ramp r: W at r = 1, −W at r = 0, through 0 on the way.
template <typename V> V phasedWet(const V& wet, const V& r) noexcept
{
    const V rest = 1.0 - r;
    return (0.0 - wet * rest) * rest + r * wet;
}
