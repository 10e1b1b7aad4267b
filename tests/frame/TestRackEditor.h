#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Stands in for the rack editor: the plug-in editor's design size, and a colour of its own
// so that pictures show where it is.
class TestRackEditor : public juce::AudioProcessorEditor
{
public:
    static inline const juce::Colour colour{0xff2e4a62};

    explicit TestRackEditor(juce::AudioProcessor& processor) : juce::AudioProcessorEditor(processor)
    {
        setSize(2100, 574);
    }
    void paint(juce::Graphics& g) override { g.fillAll(colour); }
};
