#pragma once

#include "PictureSet.h"

namespace artwork
{

// The KRX-1 unit: a brushed aluminium plate with black skirted knobs, a phase
// switch with its lamp and a footswitch with its ON lamp.
class KrxFace
{
public:
    struct Lamps
    {
        bool phase = false;
        bool unitOn = false;
    };

    // The plate with its legends, switches and lamps, without the knobs.
    juce::Image paintBare(int channel, Lamps lamps) const;

    void addPictures(PictureSet& pictures) const;
};

} // namespace artwork
