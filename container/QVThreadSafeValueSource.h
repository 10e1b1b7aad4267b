#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <mutex>

// A value that any thread may read and write while the message thread works with it: each read
// and write holds a lock for as long as a copy of the value takes (never the audio thread's
// business). Listeners are only ever told on the message thread, through an async update of
// its own.
class QVThreadSafeValueSource : public juce::Value::ValueSource
{
public:
    QVThreadSafeValueSource();
    ~QVThreadSafeValueSource() override;

    juce::var getValue() const override;
    void setValue(const juce::var& newValue) override;

protected:
    // Replaces the held value; listeners hear of a change asynchronously.
    void store(const juce::var& newValue);

private:
    struct Notifier final : juce::AsyncUpdater
    {
        explicit Notifier(QVThreadSafeValueSource& owner) : source(owner) {}
        ~Notifier() override { cancelPendingUpdate(); }
        void handleAsyncUpdate() override { source.sendChangeMessage(true); }
        QVThreadSafeValueSource& source;
    };

    mutable std::mutex currentLock;
    juce::var current;
    Notifier notifier{*this};
};
