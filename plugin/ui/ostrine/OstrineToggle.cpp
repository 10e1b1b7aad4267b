/*
 * Builds the Ostrine footswitch as a PictureSwitch showing the embedded pressed-stomp picture
 * while on, with help text from unitStateText.
 */
#include "OstrineToggle.h"

#include "UnitStateText.h"

#include <BinaryData.h>

OstrineToggle::OstrineToggle(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                             juce::ActionListener& listener)
    : PictureSwitch(
          tree, parameterID, listener,
          SwitchPicture::whileOn({BinaryData::Ostrine_onstomp_png, BinaryData::Ostrine_onstomp_pngSize}))
{
    // The text is read only once, from the state the switch holds when built.
    setHelpText(unitStateText(getToggleState()));
}
