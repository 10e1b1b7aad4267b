/*
 * Keeps the channel counts set before preparation, builds an oversampler used here only for its
 * reported latency, and runs the KRX-1 module, then the Ostrine module, over the buffer in place.
 */
#include "VentrexGraph.h"

void VentrexGraph::setChannelCounts(int inputs, int outputs)
{
    numInputs = inputs;
    numOutputs = outputs;
}

void VentrexGraph::prepare(double sampleRate, int maximumBlockSize)
{
    // Built anew at each preparation, with at least one channel even when no outputs are reported.
    oversampling = std::make_unique<juce::dsp::Oversampling<float>>(
        static_cast<size_t>(juce::jmax(1, numOutputs)), 0,
        juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, false, true);
    oversampling->initProcessing(static_cast<size_t>(juce::jmax(1, maximumBlockSize)));

    krx1Module.prepare(sampleRate);
    ostrineModule.prepare(sampleRate);
}

void VentrexGraph::reset()
{
    if (oversampling != nullptr)
        oversampling->reset();
    krx1Module.reset();
    ostrineModule.reset();
}

int VentrexGraph::getLatencySamples() const
{
    if (oversampling == nullptr)
        return 0;
    return static_cast<int>(std::ceil(oversampling->getLatencyInSamples()));
}

void VentrexGraph::process(juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    // With fewer inputs than outputs, as with one in and two out, channel 1 is copied into channel
    // 2 so that both channels reach the modules; empty or cleared buffers are skipped.
    if (numInputs < numOutputs && buffer.getNumSamples() > 0 && buffer.getNumChannels() > 1 &&
        !buffer.hasBeenCleared())
        buffer.copyFrom(1, 0, buffer, 0, 0, buffer.getNumSamples());

    krx1Module.process(buffer);
    ostrineModule.process(buffer);
}
