/*
 * Builds a toggle button tied to a boolean parameter. By toggle state, it paints either one half
 * of a stacked picture or a picture shown only while on, centred at natural size.
 */
#include "PictureSwitch.h"

#include "CentredPicture.h"

PictureSwitch::PictureSwitch(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                             juce::ActionListener& listener, const SwitchPicture& picture)
    : QVButtonWidget(listener), image(picture.image.decode()), kind(picture.kind), pictureArea(picture.area)
{
    setToggleable(true);
    buttonAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment>(
        tree, juce::String(parameterID), *this);
}

PictureSwitch::~PictureSwitch()
{
    buttonAttachment.reset();
}

juce::Image PictureSwitch::framePicture() const
{
    const auto on = getToggleState();
    if (kind == SwitchPicture::Kind::onlyWhileOn)
        return on ? image : juce::Image();

    // E.g. a 40 x 61 strip gives frames 30 high: off copies rows 0 to 29 and on copies rows 30 to
    // 59, so row 60 is never shown.
    const auto frameHeight = image.getHeight() / 2;
    return image.getClippedImage({0, on ? frameHeight : 0, image.getWidth(), frameHeight});
}

void PictureSwitch::paint(juce::Graphics& g)
{
    drawCentredAtNaturalSize(g, framePicture(), pictureArea.value_or(getLocalBounds().toFloat()));
}

void PictureSwitch::updateHelpText(const juce::String& newText)
{
    setHelpText(newText);
    // Children are not counted. Only the switch's own hover or held press sends the new text to
    // the listener at once.
    if (isMouseOverOrDragging(false))
        sendActionMessage(newText);
}
