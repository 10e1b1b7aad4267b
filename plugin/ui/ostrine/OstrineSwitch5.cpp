/*
 * Builds DIP switch 5 as a PictureSwitch drawn from the two-frame Dsw5 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch5.h"

#include <BinaryData.h>

OstrineSwitch5::OstrineSwitch5(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw5_png, BinaryData::Dsw5_pngSize}))
{
    setHelpText("5. Bright Switch");
}
