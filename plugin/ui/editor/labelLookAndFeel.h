#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the gain read-outs: a rounded pill in the label's background colour with its
// text in the bold Inter face of the frame.
class labelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    labelLookAndFeel() = default;
    ~labelLookAndFeel() override = default;

    // The bold face at the given height. Every read-out of every editor shares one typeface,
    // made from the embedded font on the first call.
    juce::Font setCustomFontAndSize(float size);

    void drawLabel(juce::Graphics& g, juce::Label& label) override;

    static constexpr float cornerSize = 20.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(labelLookAndFeel)
};
