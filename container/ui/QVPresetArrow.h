#pragma once

#include "QVFadingImageButton.h"

// An arrow of the preset bar: one picture for every state, dimmed to 0.8 until the mouse
// is over it.
class QVPresetArrow : public QVFadingImageButton
{
public:
    const juce::Image arrowImage;

protected:
    explicit QVPresetArrow(juce::Image image);
};

// Steps to the previous preset.
class ArrowUp : public QVPresetArrow
{
public:
    ArrowUp();
};

// Steps to the next preset.
class ArrowDown : public QVPresetArrow
{
public:
    ArrowDown();
};
