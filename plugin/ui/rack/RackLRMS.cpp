#include "RackLRMS.h"

#include <BinaryData.h>

RackLRMS::RackLRMS(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::LRMS_strip_png, BinaryData::LRMS_strip_pngSize}))
{
    // The attachment has set the state already; the hook comes after, so building sends nothing.
    setHelpText(helpTextFor(getToggleState()));
    onStateChange = [this] { updateHelpText(helpTextFor(getToggleState())); };
}

juce::String RackLRMS::helpTextFor(bool midSide)
{
    return midSide ? "Mid/Side Processing" : "Left/Right Processing";
}
