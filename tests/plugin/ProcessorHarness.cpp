/*
 * Builds a real PluginProcessor with a chosen bus layout, prepared as a host would prepare it, and
 * drives it with plain vectors of double samples. Parameters are set and read by raw value through
 * the processor's value tree state. run() cuts the input into blocks, processes each in one
 * in-place double buffer and gathers the output channels. sine makes the test tones.
 */
#include "ProcessorHarness.h"

#include <cmath>

namespace
{
juce::AudioProcessor::BusesLayout busesFor(ProcessorHarness::Layout layout)
{
    juce::AudioProcessor::BusesLayout buses;
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    // One input bus and one output bus. monoToStereo pairs a mono input with a stereo output.
    buses.inputBuses.add(layout == ProcessorHarness::Layout::stereoToStereo ? stereo : mono);
    buses.outputBuses.add(layout == ProcessorHarness::Layout::monoToMono ? mono : stereo);
    return buses;
}
} // namespace

ProcessorHarness::ProcessorHarness(Layout layout, double rate, int maximumBlockSize)
    : processor(std::make_unique<PluginProcessor>()), sampleRate(rate)
{
    // The layout is set before preparing, so prepareToPlay sees the final channel counts. In
    // builds without assertions the result is only ignored.
    const auto accepted = processor->setBusesLayout(busesFor(layout));
    jassert(accepted);
    juce::ignoreUnused(accepted);
    processor->setRateAndBufferSizeDetails(rate, maximumBlockSize);
    processor->prepareToPlay(rate, maximumBlockSize);
}

void ProcessorHarness::set(const juce::String& id, float rawValue)
{
    auto* parameter = processor->valueTreeState->getParameter(id);
    jassert(parameter != nullptr);
    // The raw value is mapped into 0..1 through the parameter's own range. For example,
    // set("midSide", 1.0f) selects Mid/Side.
    parameter->setValueNotifyingHost(parameter->convertTo0to1(rawValue));
}

float ProcessorHarness::raw(const juce::String& id) const
{
    return processor->valueTreeState->getRawParameterValue(id)->load();
}

void ProcessorHarness::switchUnitsOff()
{
    for (const auto* id : {"bypass1", "bypass2", "bypassOstrine1", "bypassOstrine2"})
        set(id, 0.0f);
}

int ProcessorHarness::numInputs() const
{
    return processor->getTotalNumInputChannels();
}

int ProcessorHarness::numOutputs() const
{
    return processor->getTotalNumOutputChannels();
}

std::vector<std::vector<double>> ProcessorHarness::run(const std::vector<std::vector<double>>& input,
                                                       int blockSize)
{
    // Every block's length comes from the first input channel, so the input must hold at least one
    // channel.
    const auto numSamples = static_cast<int>(input.front().size());
    const auto channels = juce::jmax(numInputs(), numOutputs());
    std::vector<std::vector<double>> output(static_cast<size_t>(numOutputs()),
                                            std::vector<double>(static_cast<size_t>(numSamples)));
    juce::AudioBuffer<double> buffer(channels, blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < numSamples; start += blockSize)
    {
        // The last block may be shorter: 1000 samples in 512-sample blocks gives 512 then 488.
        const auto length = juce::jmin(blockSize, numSamples - start);
        // The buffer is resized to the block's length without reallocating and without keeping its
        // content.
        buffer.setSize(channels, length, false, false, true);
        // Output channels with no input channel, such as the second one for monoToStereo, start
        // each block silent.
        buffer.clear();
        // Extra input channels are ignored and missing ones stay silent, so a two-channel input
        // works for a mono layout.
        for (int channel = 0; channel < juce::jmin(numInputs(), static_cast<int>(input.size())); ++channel)
            buffer.copyFrom(channel, 0, input[static_cast<size_t>(channel)].data() + start, length);
        processor->processBlock(buffer, midi);
        for (int channel = 0; channel < numOutputs(); ++channel)
            std::copy_n(buffer.getReadPointer(channel), length,
                        output[static_cast<size_t>(channel)].begin() + start);
    }
    return output;
}

std::vector<std::vector<double>> ProcessorHarness::runSilence(int numSamples, int blockSize)
{
    // At least one channel is passed, because run reads the first channel for the length.
    return run(std::vector<std::vector<double>>(static_cast<size_t>(juce::jmax(1, numInputs())),
                                                std::vector<double>(static_cast<size_t>(numSamples))),
               blockSize);
}

std::vector<double> sine(int numSamples, double frequency, double sampleRate, double amplitude)
{
    std::vector<double> samples(static_cast<size_t>(numSamples));
    for (int i = 0; i < numSamples; ++i)
        samples[static_cast<size_t>(i)] =
            amplitude * std::sin(juce::MathConstants<double>::twoPi * frequency * i / sampleRate);
    return samples;
}
