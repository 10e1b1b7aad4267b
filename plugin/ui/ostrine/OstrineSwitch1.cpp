/*
 * Builds DIP switch 1 as a PictureSwitch drawn from the two-frame Dsw1 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch1.h"

#include <BinaryData.h>

OstrineSwitch1::OstrineSwitch1(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw1_png, BinaryData::Dsw1_pngSize}))
{
    setHelpText("1. Mid-Boost I");
}
