/*
 * Builds DIP switch 4 as a PictureSwitch drawn from the two-frame Dsw4 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch4.h"

#include <BinaryData.h>

OstrineSwitch4::OstrineSwitch4(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw4_png, BinaryData::Dsw4_pngSize}))
{
    setHelpText("4. Clean Amp");
}
