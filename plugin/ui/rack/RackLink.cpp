/*
 * Builds the link switch as a PictureSwitch drawn from the embedded Link_strip picture, with the
 * fixed help text "Link Parameters".
 */
#include "RackLink.h"

#include <BinaryData.h>

RackLink::RackLink(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                   juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Link_strip_png, BinaryData::Link_strip_pngSize}))
{
    setHelpText("Link Parameters");
}
