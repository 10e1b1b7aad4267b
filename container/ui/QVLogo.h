#pragma once

#include "QVFadingImageButton.h"

// The maker's logo at the left of the header: a button that opens the frame menu. It
// settles at 0.8 × 0.8 of its opacity under the mouse and at full opacity otherwise.
class QVLogo : public QVFadingImageButton
{
public:
    QVLogo();

    // The logo keeps its picture's layout to the header.
    void resized() override {}

    const juce::Image logoImage;
};
