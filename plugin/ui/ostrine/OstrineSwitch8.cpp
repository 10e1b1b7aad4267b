/*
 * Builds DIP switch 8 as a PictureSwitch drawn from the two-frame Dsw8 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch8.h"

#include <BinaryData.h>

OstrineSwitch8::OstrineSwitch8(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw8_png, BinaryData::Dsw8_pngSize}))
{
    setHelpText("8. Close Miking");
}
