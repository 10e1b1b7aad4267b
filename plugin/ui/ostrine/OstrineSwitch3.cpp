/*
 * Builds DIP switch 3 as a PictureSwitch drawn from the two-frame Dsw3 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch3.h"

#include <BinaryData.h>

OstrineSwitch3::OstrineSwitch3(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw3_png, BinaryData::Dsw3_pngSize}))
{
    setHelpText("3. Low Drive");
}
