#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The Ostrine face's lit unit-on LED. It has no state: the editor shows it while the unit runs
// and hides it otherwise, so the unlit LED of the face shows through.
class OstrineLight : public juce::Component
{
public:
    OstrineLight();

    void paint(juce::Graphics& g) override;

private:
    const juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OstrineLight)
};
