/*
 * Builds DIP switch 2 as a PictureSwitch drawn from the two-frame Dsw2 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch2.h"

#include <BinaryData.h>

OstrineSwitch2::OstrineSwitch2(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw2_png, BinaryData::Dsw2_pngSize}))
{
    setHelpText("2. Mid-Boost II");
}
