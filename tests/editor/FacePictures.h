#pragma once

#include "BinaryData.h"
#include "QVImageStore.h"

// The rack's background and each unit's faces, channel 1's first, as the editor paints them.
struct FacePictures
{
    juce::Image background =
        QVImageStore::get(BinaryData::VentrexRack_bg_png, BinaryData::VentrexRack_bg_pngSize);
    juce::Image krx[2]{QVImageStore::get(BinaryData::KRX_BG1_png, BinaryData::KRX_BG1_pngSize),
                       QVImageStore::get(BinaryData::KRX_BG2_png, BinaryData::KRX_BG2_pngSize)};
    juce::Image ostrine[2]{QVImageStore::get(BinaryData::Ostrine_BG1_png, BinaryData::Ostrine_BG1_pngSize),
                           QVImageStore::get(BinaryData::Ostrine_BG2_png, BinaryData::Ostrine_BG2_pngSize)};
};
