#pragma once

#include "VentrexKRX1Module.h"
#include "VentrexOstrineModule.h"

#include <juce_dsp/juce_dsp.h>

#include <memory>

// The rack's chain between the gain stages: the KRX-1 module, then the Ostrine module, in
// place on every channel.
class VentrexGraph
{
public:
    void setChannelCounts(int inputs, int outputs);

    // Prepares both modules and makes the pass-through oversampler that sets the latency.
    void prepare(double sampleRate, int maximumBlockSize);
    void reset();
    int getLatencySamples() const;

    void process(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi);

    int numInputs = 2;
    int numOutputs = 2;
    VentrexKRX1Module<double> krx1Module;
    VentrexOstrineModule<double> ostrineModule;
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampling;
};
