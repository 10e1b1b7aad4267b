/*
 * Checks that samples which are no finite number are read as silence, across every combination of
 * bus layout, unit, mid/side mode and precision. For each case one processor gets a two-tone input
 * with NaN and infinities written in, and an identically set twin gets the same input with those
 * samples zeroed. The two outputs must match bit for bit and stay finite. Huge and subnormal
 * values are written into both inputs alike, so the rack must pass them on untouched.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace
{
using Layout = ProcessorHarness::Layout;
constexpr double rate = 48000.0;

// Odd samples the host may hand over: those that are no finite number are read as silence,
// the rest (huge or subnormal) are not touched.
struct OddSample
{
    // Sample position, written into every channel. With 480-sample blocks, 100 to 403 fall in the
    // first block, 504 and 605 in the second, and 5000 in the eleventh (4800 to 5279).
    size_t index;
    double value;
    bool finite;
};

const OddSample oddSamples[]{{100, std::numeric_limits<double>::quiet_NaN(), false},
                             {201, std::numeric_limits<double>::infinity(), false},
                             {302, -std::numeric_limits<double>::infinity(), false},
                             {403, 1e30, true},
                             {504, -1e30, true},
                             {605, 4.9e-324, true},
                             {5000, -std::numeric_limits<double>::quiet_NaN(), false}};

// Setting amp1 and amp2 to 0 selects the choice "KRX1" and 1 selects "Ostrine", so one unit type
// runs in both channels. The drives are raised so the unit shapes the signal rather than passing
// it nearly flat.
ProcessorHarness makeRack(Layout layout, bool krx1, bool midSide)
{
    ProcessorHarness harness(layout, rate, 512);
    for (const auto* id : {"amp1", "amp2"})
        harness.set(id, krx1 ? 0.0f : 1.0f);
    harness.set("midSide", midSide ? 1.0f : 0.0f);
    harness.set("drive1", 0.5f);
    harness.set("amplifierDrive2", 0.5f);
    return harness;
}

// Runs the channels through the processor, in single or double precision.
std::vector<std::vector<double>> runIn(ProcessorHarness& harness,
                                       const std::vector<std::vector<double>>& input, bool singlePrecision)
{
    // Double precision goes through the harness's own loop. Single precision repeats that loop
    // over a float buffer, so the input's length must be a whole number of 480-sample blocks
    // (24000 is 50 of them).
    if (!singlePrecision)
        return harness.run(input, 480);

    const auto numSamples = static_cast<int>(input.front().size());
    // The buffer is processed in place, so it needs as many channels as the wider bus:
    // monoToStereo reads 1 and writes 2.
    const auto channels = juce::jmax(harness.numInputs(), harness.numOutputs());
    std::vector<std::vector<double>> output(static_cast<size_t>(harness.numOutputs()),
                                            std::vector<double>(static_cast<size_t>(numSamples)));
    juce::AudioBuffer<float> buffer(channels, 480);
    juce::MidiBuffer midi;
    for (int start = 0; start < numSamples; start += 480)
    {
        // Clearing keeps the previous block's output from being read back as input on channels the
        // input does not fill.
        buffer.clear();
        for (int channel = 0; channel < harness.numInputs(); ++channel)
            for (int i = 0; i < 480; ++i)
                buffer.setSample(
                    channel, i,
                    static_cast<float>(input[static_cast<size_t>(channel)][static_cast<size_t>(start + i)]));
        harness.processor->processBlock(buffer, midi);
        for (int channel = 0; channel < harness.numOutputs(); ++channel)
            for (int i = 0; i < 480; ++i)
                output[static_cast<size_t>(channel)][static_cast<size_t>(start + i)] =
                    buffer.getSample(channel, i);
    }
    return output;
}

using Case = std::tuple<Layout, bool, bool, bool>;

std::string caseName(const Case& param)
{
    const auto& [layout, krx1, midSide, singlePrecision] = param;
    const char* const layouts[]{"monoToMono", "monoToStereo", "stereoToStereo"};
    // The array is indexed by the enum's underlying value, so its order must follow Layout's. For
    // example (stereoToStereo, true, false, true) gives "stereoToStereo_KRX1_leftRight_float".
    return std::string(layouts[static_cast<int>(layout)]) + (krx1 ? "_KRX1" : "_Ostrine") +
           (midSide ? "_midSide" : "_leftRight") + (singlePrecision ? "_float" : "_double");
}

class NonFiniteInputTest : public testing::TestWithParam<Case>
{
};
} // namespace

// One NaN or infinity must not silence the rack for good: the processor's output is that of a
// twin fed the same input with those samples silent, sample for sample.
TEST_P(NonFiniteInputTest, NonFiniteSamplesAreReadAsSilence)
{
    const auto& [layout, krx1, midSide, singlePrecision] = GetParam();
    auto harness = makeRack(layout, krx1, midSide);
    auto twin = makeRack(layout, krx1, midSide);

    // Different frequencies and levels per channel make left/right and mid/side processing differ.
    // Mono layouts read only the first channel.
    std::vector<std::vector<double>> input{sine(24000, 220.0, rate, 0.5), sine(24000, 330.0, rate, 0.25)};
    // The copy is taken before the odd samples go in, so it holds the clean sine at every other
    // position.
    auto silenced = input;
    for (const auto& odd : oddSamples)
        for (size_t channel = 0; channel < input.size(); ++channel)
        {
            input[channel][odd.index] = odd.value;
            silenced[channel][odd.index] = odd.finite ? odd.value : 0.0;
        }

    const auto output = runIn(harness, input, singlePrecision);
    const auto expected = runIn(twin, silenced, singlePrecision);
    for (size_t channel = 0; channel < output.size(); ++channel)
        for (size_t i = 0; i < output[channel].size(); ++i)
        {
            // Non-finiteness is asserted on its own first, so a NaN leaking through is reported as
            // such at its channel and sample.
            ASSERT_TRUE(std::isfinite(output[channel][i])) << channel << " " << i;
            // Exact equality holds because both processors start from the same settings and see
            // the same finite samples. Any state disturbed by a NaN or infinity would show as a
            // difference.
            ASSERT_EQ(output[channel][i], expected[channel][i]) << channel << " " << i;
        }
    // Samples 23000 and 23999 lie far past the last odd sample at 5000. A nonzero sum there rules
    // out both processors having gone silent, which equality alone would not catch.
    EXPECT_GT(std::abs(output[0].back()) + std::abs(output[0][23000]), 0.0) << "the rack still sounds";
}

// 3 layouts × 2 units × 2 modes × 2 precisions gives 24 cases.
INSTANTIATE_TEST_SUITE_P(EveryUnitLayoutPrecisionAndMidSide, NonFiniteInputTest,
                         testing::Combine(testing::Values(Layout::monoToMono, Layout::monoToStereo,
                                                          Layout::stereoToStereo),
                                          testing::Bool(), testing::Bool(), testing::Bool()),
                         [](const auto& info) { return caseName(info.param); });
