/*
 * Builds DIP switch 7 as a PictureSwitch drawn from the two-frame Dsw7 strip, with fixed help text
 * numbering it on the face.
 */
#include "OstrineSwitch7.h"

#include <BinaryData.h>

OstrineSwitch7::OstrineSwitch7(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                               juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::strip({BinaryData::Dsw7_png, BinaryData::Dsw7_pngSize}))
{
    setHelpText("7. Speaker Edge");
}
