#pragma once

#include "QVProcessor.h"
#include "UserEditNotifier.h"
#include "VentrexGraph.h"
#include "VentrexParameterRouting.h"

#include <memory>

// The rack's processor: input gain, optional mid/side, the two unit modules and output
// gain, all in double precision.
class PluginProcessor : public QVProcessor, public juce::ValueTree::Listener
{
public:
    PluginProcessor();
    ~PluginProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlock(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    bool supportsDoublePrecisionProcessing() const override;
    void reset() override;
    juce::AudioProcessorParameter* getBypassParameter() const override;
    juce::AudioProcessorEditor* createEditor() override;
    void setStateInformation(const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState::ParameterLayout createParameters() override;
    juce::StringArray getFactoryPresets() override;
    juce::PopupMenu getFactoryMenu() override;

    void valueTreeRedirected(juce::ValueTree& treeWhichHasBeenChanged) override;

    // Carries the current parameter values into the gains, the unit flags and the controls.
    void setParams();

    VentrexGraph graph;
    juce::dsp::Gain<double> inputGain;
    juce::dsp::Gain<double> outputGain;
    juce::AudioBuffer<double> doubleBuffer;

private:
    template <typename Processing>
    void processInDoublePrecision(juce::AudioBuffer<float>& buffer, Processing&& processing);

    std::unique_ptr<VentrexParameterRouting> routing;
    // Made in the LV2 alone, whose wrapper tells the host of no edit made in the window.
    std::unique_ptr<UserEditNotifier> userEdits;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PluginProcessor)
};
