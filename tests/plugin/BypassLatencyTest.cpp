#include "ProcessorHarness.h"

#include <gtest/gtest.h>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// One bypassed block of a sine in both channels, in the given sample type, after the
// processor was prepared again with the given latency; true when it came out delayed by
// exactly that latency, the first samples silent.
template <typename Sample> bool bypassedBlockIsDelayedBy(ProcessorHarness& harness, int latency)
{
    harness.processor->setLatencySamples(latency);
    harness.processor->QVProcessor::prepareToPlay(rate, blockSize);

    const auto input = sine(blockSize, 440.0, rate, 0.5);
    juce::AudioBuffer<Sample> buffer(2, blockSize);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample(channel, i, static_cast<Sample>(input[static_cast<size_t>(i)]));
    juce::MidiBuffer midi;
    harness.processor->processBlockBypassed(buffer, midi);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
        {
            const auto expected =
                i < latency ? Sample(0) : static_cast<Sample>(input[static_cast<size_t>(i - latency)]);
            if (buffer.getSample(channel, i) != expected)
                return false;
        }
    return true;
}
} // namespace

// Each preparation sets the delay anew: a dry path that passes the block as it is when there
// is no latency must delay it again once a preparation brings one, and must not keep playing
// what an earlier delay held once the latency is gone.
TEST(BypassLatency, EachPreparationSetsTheDelayOfTheDryPath)
{
    ProcessorHarness harness;
    for (const auto latency : {0, 100, 0, 1, 0})
    {
        EXPECT_TRUE(bypassedBlockIsDelayedBy<float>(harness, latency)) << "single precision, " << latency;
        EXPECT_TRUE(bypassedBlockIsDelayedBy<double>(harness, latency)) << "double precision, " << latency;
    }
}
