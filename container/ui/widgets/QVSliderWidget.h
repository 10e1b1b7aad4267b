#pragma once

#include "QVHoverHelp.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Base of every knob: a rotary slider dragged both ways (625 pixels for the whole range, the
// cursor hidden while held) that sends its help text to a listener while the mouse is over it.
// A derived knob sets its help text, attaches itself to its parameter and draws itself through
// its look-and-feel.
class QVSliderWidget : public QVHoverHelp<juce::Slider>
{
public:
    static constexpr int dragPixelsForFullRange = 625;

    // The tree is the one the derived knob attaches to; the base itself leaves it alone.
    QVSliderWidget(juce::AudioProcessorValueTreeState& tree, juce::ActionListener& listener,
                   juce::Slider::SliderStyle style, juce::Slider::TextEntryBoxPosition textBoxPosition);

    // True while the user's own gesture sets the knob's value: a move of the mouse that holds
    // it, the wheel, a double- or Alt-click, or a change made at once inside a drag notification
    // (an accessibility client's value, a click elsewhere). False while the knob follows its
    // parameter (automation, a preset, a restored state), also while the mouse holds it still.
    bool isBeingEditedByUser() const;

    void startedDragging() override;
    void stoppedDragging() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

private:
    // Runs the slider's own handling of a mouse event; false when the knob went with it.
    template <typename Handling> bool asMouseEvent(Handling&& handling);

    int userGestures = 0;
    // The mouse's events being handled; what the slider sets meanwhile is the mouse's doing.
    int mouseEventsHandled = 0;
    // The press's gesture is open until the release: what arrives in between, from the message
    // loop, is the parameter's.
    bool pressHeld = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QVSliderWidget)
};
