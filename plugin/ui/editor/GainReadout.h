#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>

// Shows one gain parameter's value in its read-out label while the gain changes, and hides
// it at the end of the change gesture.
//
// Hosts change parameters and end gestures on threads of their own, the audio thread among
// them. There the read-out only records what happened, in one atomic word, and posts nothing;
// the label is shown, updated and hidden on the message thread alone, at once for a change
// made there (the user's drag) and at the owner's next poll for the others. It keeps no timer
// of its own, so an idle window has nothing to wake for. It listens to its own parameter,
// whose listener list JUCE guards, so that removing it waits for a call in flight.
class GainReadout : private juce::AudioProcessorParameter::Listener
{
public:
    // A read-out shown by changes that no gesture end follows (automation, presets) hides at
    // the first poll after this long without a change; one of an open gesture stays until its
    // end.
    static constexpr int idleMilliseconds = 1500;

    GainReadout(juce::AudioProcessorParameter& parameter, juce::Label& label);
    ~GainReadout() override;

    // Brings the label up to date with what was recorded: the owner's poll. Message thread
    // only; it changes the label only for something recorded, or to hide it after the pause.
    void update();

private:
    // The recorded word: bit 0 is set while a gesture is open, bit 1 while the latest change
    // or gesture end was a change; the bits above count changes and gesture ends.
    static constexpr std::uint64_t gestureOpenBit = 1;
    static constexpr std::uint64_t lastWasChangeBit = 2;
    static constexpr std::uint64_t serialStep = 4;

    void parameterValueChanged(int parameterIndex, float newValue) override;
    void parameterGestureChanged(int parameterIndex, bool gestureIsStarting) override;

    template <typename Transform> void record(Transform transform);
    void hideLabel();

    juce::AudioProcessorParameter& parameter;
    juce::Label& label;
    std::atomic<std::uint64_t> recorded{0};
    // The value last heard of: a restore or a preset load tells every parameter its value
    // again, which is no change to show.
    std::atomic<float> lastValue;

    // Message thread only.
    std::uint64_t shownSerial = 0;
    juce::uint32 lastChangeMilliseconds = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(GainReadout)
};
