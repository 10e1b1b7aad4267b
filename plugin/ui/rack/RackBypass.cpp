/*
 * Builds the rack bypass switch as a PictureSwitch drawn from the embedded Byp_strip picture.
 */
#include "RackBypass.h"

#include "ParameterName.h"

#include <BinaryData.h>

RackBypass::RackBypass(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                       juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Byp_strip_png, BinaryData::Byp_strip_pngSize}))
{
    // The help text is the parameter's name, limited to 20 characters.
    setHelpText(parameterName(tree, parameterID, 20));
}
