#include "OstrinePhase.h"

#include "ParameterName.h"

#include <BinaryData.h>

// Builds the Ostrine phase switch as a PictureSwitch that draws the embedded lit-indicator picture
// inside indicatorArea while on and nothing while off.
OstrinePhase::OstrinePhase(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                           juce::ActionListener& listener)
    : PictureSwitch(
          tree, parameterID, listener,
          SwitchPicture::whileOn({BinaryData::Phase_onOstrine_png, BinaryData::Phase_onOstrine_pngSize},
                                 indicatorArea))
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    // The help text is the parameter's name, limited to helpTextLength (20) characters.
    setHelpText(parameterName(tree, parameterID, helpTextLength));
}
