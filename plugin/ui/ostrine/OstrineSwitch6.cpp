/*
 * Builds DIP switch 6 as a PictureSwitch drawn from the two-frame Dsw6 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch6.h"

#include <BinaryData.h>

OstrineSwitch6::OstrineSwitch6(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw6_png, BinaryData::Dsw6_pngSize}))
{
    setHelpText("6. Vintage Tubes");
}
