#pragma once

#include "QVThreadSafeValueSource.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The current preset's name, readable and writable on any thread. It follows the parameter
// tree's name property whenever that property changes or the tree's state is replaced (on the
// thread that does it: the host restores its state on a thread of its own), so nothing ever
// rebinds a Value that the message thread may be reading. Listeners hear of changes on the
// message thread.
class QVPresetNameSource final : public QVThreadSafeValueSource, private juce::ValueTree::Listener
{
public:
    QVPresetNameSource(juce::AudioProcessorValueTreeState& parameterTree, juce::Identifier nameProperty);
    ~QVPresetNameSource() override;

    // Stops following the parameter tree, which is about to go.
    void detach();

private:
    void valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeRedirected(juce::ValueTree& tree) override;

    juce::AudioProcessorValueTreeState* parameterTree;
    const juce::Identifier nameProperty;
};
