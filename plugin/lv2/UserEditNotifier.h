#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// Tells the host that the plug-in's state changed whenever one of its parameters changes on
// the message thread, where the plug-in's own window (its controls, unit menus and preset bar)
// makes the user's edits.
//
// JUCE 7.0.5's LV2 wrapper tells the host of a changed state (state:StateChanged, sent with the
// next block) only for a change that is not a parameter's, and sends parameter changes as
// patch messages that hosts such as Ardour do not watch: without this, an edit in the window
// never marked the host's session modified, and quitting lost it.
//
// A change on any other thread is the host's own (its automation and parameter messages arrive
// on the audio thread, a restore on a thread of its choice) and is not told back; a restore the
// host makes on the message thread is marked with a HostRestore.
class UserEditNotifier final : private juce::AudioProcessorListener
{
public:
    explicit UserEditNotifier(juce::AudioProcessor& processorToWatch);
    ~UserEditNotifier() override;

    // Marks the lifetime of a state restore by the host: when it runs on the message thread, the
    // parameter changes it makes there are not the user's. Does nothing for a null notifier.
    class HostRestore
    {
    public:
        explicit HostRestore(UserEditNotifier* notifierToHold);
        ~HostRestore();

        HostRestore(const HostRestore&) = delete;
        HostRestore& operator=(const HostRestore&) = delete;

    private:
        UserEditNotifier* notifier;
        bool onMessageThread;
    };

private:
    void audioProcessorParameterChanged(juce::AudioProcessor*, int parameterIndex, float newValue) override;
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    // Restores under way on the message thread. Atomic: a host that opens the window makes its
    // own thread the message thread from then on.
    std::atomic<int> restoresUnderWay{0};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UserEditNotifier)
};
