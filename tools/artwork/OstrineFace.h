#pragma once

#include "PictureSet.h"

#include <array>

namespace artwork
{

// The Ostrine unit: an oxblood enamel plate with cream fluted knobs, a
// three-way voice lever, a block of eight DIP switches, a phase switch, a
// footswitch and a unit-on lamp.
class OstrineFace
{
public:
    struct State
    {
        bool phase = false;
        bool unitOn = false;
        int voice = 1; // 0 bass, 1 normal, 2 lead
        std::array<bool, 8> dips{true, true, true, false, false, false, true, false};
    };

    // The plate with its legends and every control but the knobs.
    juce::Image paintBare(int channel, const State& state) const;

    void addPictures(PictureSet& pictures) const;
};

} // namespace artwork
