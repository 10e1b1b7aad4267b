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

    // True while the user's own gesture moves the knob (a drag, the wheel, a double- or Alt-click,
    // or a click elsewhere that sets it inside a ScopedDragNotification); false while the knob
    // follows its parameter (automation, a preset, a restored state).
    bool isBeingEditedByUser() const { return userGestures > 0; }

    void startedDragging() override;
    void stoppedDragging() override;

private:
    int userGestures = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QVSliderWidget)
};
