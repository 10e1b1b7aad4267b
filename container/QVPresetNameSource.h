#pragma once

#include "QVThreadSafeValueSource.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// The current preset's name, readable and writable on any thread. It follows the parameter
// tree's name property whenever that property changes or the tree's state is replaced (on the
// thread that does it: the host restores its state on a thread of its own), so nothing ever
// rebinds a Value that the message thread may be reading. Listeners hear of changes on the
// message thread.
//
// It is the one listener of the live state: it is added while the processor is built and
// removed while it goes, never while a host thread may be replacing the state. Whatever else
// follows the state (the preset label's modified mark) listens to the revision it counts.
class QVPresetNameSource final : public QVThreadSafeValueSource, private juce::ValueTree::Listener
{
public:
    QVPresetNameSource(juce::AudioProcessorValueTreeState& parameterTree, juce::Identifier nameProperty);
    ~QVPresetNameSource() override;

    // Stops following the parameter tree, which is about to go.
    void detach();

    // A number that changes with every change of the live state (a value, a property, a
    // replaced state). Any thread may read it; its listeners are told on the message thread.
    juce::Value revision() const { return juce::Value(revisionSource.get()); }

private:
    struct Revision final : QVThreadSafeValueSource
    {
        void advance() { store(++count); }
        std::atomic<juce::int64> count{0};
    };

    void valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded(juce::ValueTree&, juce::ValueTree&) override;
    void valueTreeChildRemoved(juce::ValueTree&, juce::ValueTree&, int) override;
    void valueTreeRedirected(juce::ValueTree& tree) override;

    juce::AudioProcessorValueTreeState* parameterTree;
    const juce::Identifier nameProperty;
    const juce::ReferenceCountedObjectPtr<Revision> revisionSource{new Revision()};
};
