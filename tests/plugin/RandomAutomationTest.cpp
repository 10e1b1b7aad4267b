#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The loudest the rack can make a full-scale input: both gains at +12 dB with headroom
// for the units' own gain.
constexpr double outputBound = 64.0;

class RandomAutomationTest : public testing::TestWithParam<double>
{
};
} // namespace

// Every parameter is moved at random between blocks of changing size, in both
// precisions: the output must stay finite and bounded.
TEST_P(RandomAutomationTest, OutputStaysFiniteAndBounded)
{
    const auto sampleRate = GetParam();
    constexpr int maximumBlockSize = 4096;
    ProcessorHarness harness(ProcessorHarness::Layout::stereoToStereo, sampleRate, maximumBlockSize);
    auto& parameters = harness.processor->getParameters();
    juce::Random random(static_cast<juce::int64>(sampleRate));

    juce::AudioBuffer<double> doubleBlock(2, maximumBlockSize);
    juce::AudioBuffer<float> floatBlock(2, maximumBlockSize);
    juce::MidiBuffer midi;
    const auto totalSamples = static_cast<int>(sampleRate * 0.75);
    const int fixedSizes[]{1, 2, 3, 4096, 4095, 64};
    int done = 0;
    double phase = 0.0;
    for (int block = 0; done < totalSamples; ++block)
    {
        for (auto* parameter : parameters)
            if (random.nextInt(4) == 0)
                parameter->setValueNotifyingHost(random.nextFloat());
        // Bypass toggles rarely, so that processing runs most of the time.
        parameters.getLast()->setValueNotifyingHost(random.nextInt(10) == 0 ? 1.0f : 0.0f);

        const auto size = block < 6 ? fixedSizes[block] : 1 + random.nextInt(maximumBlockSize);
        const auto useDouble = random.nextBool();
        doubleBlock.setSize(2, size, false, false, true);
        for (int i = 0; i < size; ++i, phase += 0.05)
            for (int channel = 0; channel < 2; ++channel)
                doubleBlock.setSample(channel, i,
                                      std::sin(phase * (channel + 1)) + 0.1 * (random.nextDouble() - 0.5));

        if (useDouble)
            harness.processor->processBlock(doubleBlock, midi);
        else
        {
            floatBlock.makeCopyOf(doubleBlock, true);
            harness.processor->processBlock(floatBlock, midi);
            doubleBlock.makeCopyOf(floatBlock, true);
        }

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < size; ++i)
            {
                const auto sample = doubleBlock.getSample(channel, i);
                ASSERT_TRUE(std::isfinite(sample)) << "block " << block << " sample " << i;
                ASSERT_LE(std::abs(sample), outputBound) << "block " << block << " sample " << i;
            }
        done += size;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleRates, RandomAutomationTest,
                         testing::Values(22050.0, 44100.0, 48000.0, 96000.0, 192000.0));
