/*
 * Builds the KRX-1 footswitch as a PictureSwitch showing the embedded ON picture while on, with
 * help text from unitStateText.
 */
#include "KRX1Toggle.h"

#include "UnitStateText.h"

#include <BinaryData.h>

KRX1Toggle::KRX1Toggle(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                       juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::whileOn({BinaryData::ON_png, BinaryData::ON_pngSize}))
{
    // The text is read only once, from the state the switch holds when built.
    setHelpText(unitStateText(getToggleState()));
}
