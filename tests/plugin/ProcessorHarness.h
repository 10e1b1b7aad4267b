#pragma once

#include "MessagePump.h"
#include "PluginProcessor.h"

#include <memory>
#include <vector>

// A host transport that the test starts and stops.
struct FakePlayHead final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (!hasPosition)
            return {};
        PositionInfo info;
        info.setIsPlaying(playing);
        return info;
    }

    bool hasPosition = true;
    bool playing = false;
};

// A real processor with a chosen bus layout, prepared as a host would, plus the helpers
// the tests share: setting parameters by raw value and running signals through it.
class ProcessorHarness
{
public:
    enum class Layout
    {
        monoToMono,
        monoToStereo,
        stereoToStereo
    };

    explicit ProcessorHarness(Layout layout = Layout::stereoToStereo, double sampleRate = 48000.0,
                              int maximumBlockSize = 512);

    void set(const juce::String& id, float rawValue);
    float raw(const juce::String& id) const;

    // Switches both units off in both channels, so the rack passes the signal dry.
    void switchUnitsOff();

    // Runs the given input channels through the processor in blocks of the given size and
    // returns the output channels.
    std::vector<std::vector<double>> run(const std::vector<std::vector<double>>& input, int blockSize = 512);
    std::vector<std::vector<double>> runSilence(int numSamples, int blockSize = 512);

    int numInputs() const;
    int numOutputs() const;

    std::unique_ptr<PluginProcessor> processor;
    double sampleRate;
};

std::vector<double> sine(int numSamples, double frequency, double sampleRate, double amplitude);
