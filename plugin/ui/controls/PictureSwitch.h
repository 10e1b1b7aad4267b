#pragma once

#include "EmbeddedImage.h"
#include "QVButtonWidget.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>

// How a two-state switch shows its state.
struct SwitchPicture
{
    enum class Kind
    {
        offOverOn,  // two frames stacked, off on top, on below (half the height each, rounded down)
        onlyWhileOn // one picture while on, nothing while off: the face behind shows through
    };

    EmbeddedImage image;
    Kind kind;
    // Where the picture is centred, in the switch's coordinates; the whole switch when empty.
    std::optional<juce::Rectangle<float>> area;

    static SwitchPicture strip(EmbeddedImage image) { return {image, Kind::offOverOn, std::nullopt}; }
    static SwitchPicture whileOn(EmbeddedImage image,
                                 std::optional<juce::Rectangle<float>> area = std::nullopt)
    {
        return {image, Kind::onlyWhileOn, area};
    }
};

// A two-state switch attached to one boolean parameter of the tree, painting its picture by
// toggle state at its natural size, centred, never scaled; hovering and pressing change nothing.
//
// How to use: derive the switch's class and pass its picture; its constructor body then sets
// what differs (help text, cursor, hooks):
//
//     OstrineSwitch3::OstrineSwitch3(juce::AudioProcessorValueTreeState& tree, juce::StringRef id,
//                                    juce::ActionListener& listener)
//         : PictureSwitch(tree, id, listener, SwitchPicture::strip({BinaryData::Dsw3_png,
//                         BinaryData::Dsw3_pngSize}))
//     {
//         setHelpText("3. Low Drive");
//     }
//
//     KRX1Phase: SwitchPicture::whileOn({...Phase_onKRX_png...}, juce::Rectangle<float>(8, 8, 15, 16))
//     KRX1Toggle: SwitchPicture::whileOn({...ON_png...})
//
// The toggle state is set from the parameter before the derived body runs, so a help text
// that depends on the state can read getToggleState() there.
class PictureSwitch : public QVButtonWidget
{
public:
    PictureSwitch(juce::AudioProcessorValueTreeState& tree, juce::StringRef parameterID,
                  juce::ActionListener& listener, const SwitchPicture& picture);
    // The attachment goes first, so the parameter stops following a switch being destroyed.
    ~PictureSwitch() override;

    void paint(juce::Graphics& g) override;

    // Sets the help text and, while the mouse is over the switch or a press on it is held,
    // sends it at once, so the status line follows a text that changes with the state.
    void updateHelpText(const juce::String& newText);

private:
    juce::Image framePicture() const;

    const juce::Image image;
    const SwitchPicture::Kind kind;
    const std::optional<juce::Rectangle<float>> pictureArea;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PictureSwitch)
};
