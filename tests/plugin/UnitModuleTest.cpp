#include "ProcessorHarness.h"
#include "VentrexKRX1Module.h"
#include "dspVXKrx1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double rate = 48000.0;
constexpr int envelopeRampSamples = 9600; // 0.2 s at 48 kHz

// A copy of the channel-1 KRX-1 instance of the processor's module, in the same state, to
// tell what the unit alone makes of a signal from there on, with the controls the rack has
// given its instance meanwhile (a unit that sounds nowhere is not written to).
struct ReferenceUnit
{
    explicit ReferenceUnit(const VentrexKRX1Module<double>& moduleToFollow)
        : module(moduleToFollow), unit(dynamic_cast<const dspVXKrx1&>(*module.dsps[0]))
    {
        unit.buildUserInterface(&controls);
    }

    std::vector<double> process(std::vector<double> samples)
    {
        for (const auto& [label, address] : controls.labelMap)
            *address = *module.findControl(label, 0);
        auto* data = samples.data();
        unit.compute(static_cast<int>(samples.size()), &data, &data);
        return samples;
    }

    const VentrexKRX1Module<double>& module;
    dspVXKrx1 unit;
    MapUI controls;
};

std::vector<double> slice(const std::vector<double>& samples, size_t start, size_t length)
{
    return {samples.begin() + static_cast<std::ptrdiff_t>(start),
            samples.begin() + static_cast<std::ptrdiff_t>(start + length)};
}
} // namespace

TEST(UnitModuleTest, SetParamWritesEachChannelsInstanceByLabelOrPath)
{
    VentrexKRX1Module<double> module;
    module.setParam("drive", 0.25, 0.75);
    EXPECT_EQ(*module.findControl("drive", 0), 0.25);
    EXPECT_EQ(*module.findControl("drive", 1), 0.75);

    module.setParam("/ventrexKrx1/drive", 0.5, 0.125);
    EXPECT_EQ(*module.findControl("drive", 0), 0.5);
    EXPECT_EQ(*module.findControl("drive", 1), 0.125);

    module.setParam("no such control", 1.0, 1.0);
    EXPECT_EQ(module.findControl("no such control", 0), nullptr);
    EXPECT_EQ(*module.findControl("drive", 0), 0.5);
}

// Switching a unit on fades its output in over 0.2 s; switching it off fades it out over
// 0.2 s, silences the rest of that block and gives the dry signal back from the next one.
TEST(UnitModuleTest, UnitFadesInAndOutOverItsEnvelope)
{
    constexpr size_t block = 4096;
    constexpr size_t threeBlocks = 3 * block;
    ProcessorHarness harness(ProcessorHarness::Layout::monoToMono, rate, static_cast<int>(block));
    harness.set("amp1", 0.0f);
    harness.set("bypass1", 0.0f);
    harness.set("drive1", 0.5f);
    harness.runSilence(static_cast<int>(block), static_cast<int>(block));
    ReferenceUnit reference(harness.processor->graph.krx1Module);

    const auto input = sine(static_cast<int>(2 * threeBlocks + 2048), 220.0, rate, 0.5);
    std::vector<double> output;
    const auto check = [&](size_t start, auto&& envelopeAt, const char* phase)
    {
        const auto segment = slice(input, start, threeBlocks);
        output = harness.run({segment}, static_cast<int>(block))[0];
        const auto unitAlone = reference.process(segment);
        int lastRampSample = -1;
        for (size_t i = 0; i < output.size(); ++i)
        {
            const auto expected = unitAlone[i] * envelopeAt(i);
            // The envelope sums its steps in single precision; over a whole ramp that drifts
            // by about a step, over its first samples far less.
            const auto tolerance = i < 100 ? 1e-5 : 1e-3;
            ASSERT_NEAR(output[i], expected, tolerance * std::abs(unitAlone[i]) + 1e-12) << phase << " " << i;
            if (output[i] != unitAlone[i] && output[i] != 0.0)
                lastRampSample = static_cast<int>(i);
        }
        EXPECT_NEAR(lastRampSample, envelopeRampSamples - 2, 2) << phase;
    };

    harness.set("bypass1", 1.0f);
    check(
        0, [](size_t i) { return std::min(1.0, static_cast<double>(i + 1) / envelopeRampSamples); }, "rise");

    harness.set("bypass1", 0.0f);
    check(
        threeBlocks,
        [](size_t i) { return std::max(0.0, 1.0 - static_cast<double>(i + 1) / envelopeRampSamples); },
        "fall");
    for (size_t i = envelopeRampSamples; i < threeBlocks; ++i)
        ASSERT_EQ(output[i], 0.0) << "the rest of the block after the fade is silent: " << i;

    const auto dry = slice(input, 2 * threeBlocks, 2048);
    EXPECT_EQ(harness.run({dry}, 2048)[0], dry) << "the next block is dry";
}

// With one output channel only channel 1 is computed; channel 2's envelope takes its
// switch without advancing.
TEST(UnitModuleTest, OneOutputChannelComputesOnlyChannelOne)
{
    ProcessorHarness harness(ProcessorHarness::Layout::monoToMono);
    harness.runSilence(4096);
    const auto& envelopes = harness.processor->graph.ostrineModule.envelopes;
    EXPECT_TRUE(envelopes[0]->isActive());
    EXPECT_TRUE(envelopes[1]->isActive());

    harness.set("bypassOstrine2", 0.0f);
    harness.runSilence(4 * envelopeRampSamples);
    EXPECT_TRUE(envelopes[1]->isActive()) << "released, but never advanced to idle";
}
