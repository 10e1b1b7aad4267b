/*
 * Builds the KRX-1 phase switch as a PictureSwitch that draws the embedded lit-indicator picture
 * inside indicatorArea while on and nothing while off.
 */
#include "KRX1Phase.h"

#include "ParameterName.h"

#include <BinaryData.h>

KRX1Phase::KRX1Phase(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                     juce::ActionListener& listener)
    : PictureSwitch(tree, parameterID, listener,
                    SwitchPicture::whileOn({BinaryData::Phase_onKRX_png, BinaryData::Phase_onKRX_pngSize},
                                           indicatorArea))
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    // The help text is the parameter's name, limited to helpTextLength (25) characters.
    setHelpText(parameterName(tree, parameterID, helpTextLength));
}
