#pragma once

#include "PictureSwitch.h"

// The switch between left/right and mid/side processing. Its help text names the mode in
// force and follows every change (a click, automation, a preset); while the mouse is over it
// the status line follows at once.
class RackLRMS : public PictureSwitch
{
public:
    RackLRMS(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
             juce::ActionListener& listener);

    static juce::String helpTextFor(bool midSide);
};
