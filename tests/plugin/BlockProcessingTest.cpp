/*
 * Drives the plug-in processor block by block, through ProcessorHarness or direct processBlock
 * calls, and checks its output and internal state: name and zero latency, accepted bus layouts,
 * resets on transport start, bypass and its latency delay, the gain glides, mono and stereo
 * routing, mid/side, which unit each channel runs and how parameters reach unit controls. Most
 * tests set parameters by id, wait out the gain glide with silence, then compare the output sample
 * by sample with what the input, the ramps or a freshly built unit predict. Several tests read
 * harness.processor->graph directly to inspect the units in krx1Module and ostrineModule.
 */
#include "ProcessorHarness.h"
#include "dspVXKrx1.h"
#include "dspVXOstrine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
using Layout = ProcessorHarness::Layout;
// Every ramp length below is counted at this rate, and so is every expected value that is derived
// from a ramp; changing the rate alone would shift them all.
constexpr double rate = 48000.0;
// Tests model the glide as min(1, (i + 1) / 960), so sample 0 gets 1/960 of the target, sample 479
// gets half, and sample 959 is the first at full gain.
constexpr int gainRampSamples = 960;      // 0.02 s at 48 kHz
// The units' fade-in is modelled the same way: sample 4799 is at half level, and from sample 9599
// on the units are at full level.
constexpr int envelopeRampSamples = 9600; // 0.2 s at 48 kHz

// Two different frequencies and amplitudes (220 Hz at 0.5, 330 Hz at 0.25), so a swapped or mixed
// channel shows up in any comparison.
std::vector<std::vector<double>> stereoInput(int numSamples)
{
    return {sine(numSamples, 220.0, rate, 0.5), sine(numSamples, 330.0, rate, 0.25)};
}

// Lets the gain glides of the first preparation finish.
void settle(ProcessorHarness& harness)
{
    // Two ramp lengths, 1920 samples, give the glide a margin. The units' longer envelope ramp is
    // not waited for here.
    harness.runSilence(2 * gainRampSamples);
}
} // namespace

// The latency must stay zero both before and after a preparation at a different rate and block
// size.
TEST(PluginProcessorTest, NameAndLatency)
{
    ProcessorHarness harness;
    EXPECT_EQ(harness.processor->getName(), "QV Ventrex Rack");
    EXPECT_EQ(harness.processor->getLatencySamples(), 0);
    harness.processor->prepareToPlay(96000.0, 64);
    EXPECT_EQ(harness.processor->getLatencySamples(), 0);
}

// One layout to ask about, and whether checkBusesLayoutSupported should accept it.
struct LayoutCase
{
    juce::AudioChannelSet input;
    juce::AudioChannelSet output;
    bool accepted;
};

class BusLayoutTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(BusLayoutTest, AcceptsOnlyMonoAndStereoLayouts)
{
    // A bare processor is enough, because the layout question needs no preparation.
    PluginProcessor processor;
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(GetParam().input);
    layout.outputBuses.add(GetParam().output);
    EXPECT_EQ(processor.checkBusesLayoutSupported(layout), GetParam().accepted);
}

// Only mono-to-mono, mono-to-stereo and stereo-to-stereo are accepted. Folding stereo into mono, a
// disabled bus on either side and a 5.1 output are all refused.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BusLayoutTest,
    testing::Values(LayoutCase{juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true},
                    LayoutCase{juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), true},
                    LayoutCase{juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true},
                    LayoutCase{juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false},
                    LayoutCase{juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo(), false},
                    LayoutCase{juce::AudioChannelSet::mono(), juce::AudioChannelSet::disabled(), false},
                    LayoutCase{juce::AudioChannelSet::stereo(), juce::AudioChannelSet::create5point1(),
                               false}));

namespace
{
// Counts calls to reset, so the transport test can see how many times processBlock triggers one.
struct CountingProcessor final : PluginProcessor
{
    void reset() override
    {
        ++resets;
        // Forwarding keeps the processor's real reset work, so the blocks that follow process as
        // usual.
        PluginProcessor::reset();
    }
    int resets = 0;
};
} // namespace

TEST(TransportTest, ResetsOnceEachTimeTheTransportStarts)
{
    CountingProcessor processor;
    processor.prepareToPlay(rate, 64);
    FakePlayHead playHead;
    processor.setPlayHead(&playHead);

    // The fake play head's state for one block, and the reset count expected once that block has
    // run.
    struct Step
    {
        bool hasPosition;
        bool playing;
        int resetsAfter;
    };
    // Trace: stopped gives 0 resets, the first playing block gives 1, staying in play keeps 1,
    // stopping keeps 1, and playing again gives 2. A playing block whose play head reports no
    // position does not reset, but the next playing block with a position counts as a new start,
    // which gives 3.
    const Step steps[] = {{true, false, 0}, {true, true, 1},  {true, true, 1}, {true, false, 1},
                          {true, true, 2},  {false, true, 2}, {true, true, 3}};

    juce::AudioBuffer<double> buffer(2, 64);
    juce::MidiBuffer midi;
    for (const auto& step : steps)
    {
        playHead.hasPosition = step.hasPosition;
        playHead.playing = step.playing;
        // Each step processes silence, so only the transport decides what happens.
        buffer.clear();
        processor.processBlock(buffer, midi);
        EXPECT_EQ(processor.resets, step.resetsAfter);
    }

    // Running a block with no play head, then attaching a playing one, has to count as a start:
    // the count goes from 3 to 4.
    processor.setPlayHead(nullptr);
    processor.processBlock(buffer, midi);
    playHead.playing = true;
    processor.setPlayHead(&playHead);
    processor.processBlock(buffer, midi);
    EXPECT_EQ(processor.resets, 4) << "a missing play head counts as a stopped transport";
}

TEST(BypassTest, OutputEqualsInputWhateverTheSettings)
{
    ProcessorHarness harness;
    // Each of these settings would change the sound on its own: input gain 2, output 0.5,
    // mid/side, amp1 and drive1. The bypass parameter is set last.
    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>>{{"input", 2.0f},
                                                                                        {"output", 0.5f},
                                                                                        {"midSide", 1.0f},
                                                                                        {"amp1", 0.0f},
                                                                                        {"drive1", 1.0f},
                                                                                        {"bypass", 1.0f}})
        harness.set(id, value);

    const auto input = stereoInput(3000);
    // 3000 samples in blocks of 256 ends with a partial block of 184 samples, and the comparison
    // is exact.
    EXPECT_EQ(harness.run(input, 256), input);

    // Single-precision blocks take the same path through the double buffer.
    juce::AudioBuffer<float> buffer(2, 256);
    for (int i = 0; i < 256; ++i)
    {
        buffer.setSample(0, i, static_cast<float>(input[0][static_cast<size_t>(i)]));
        // A constant -0.125 in channel 1, unlike the sine in channel 0, would expose any mixing
        // between the channels.
        buffer.setSample(1, i, -0.125f);
    }
    juce::AudioBuffer<float> original(buffer);
    juce::MidiBuffer midi;
    harness.processor->processBlock(buffer, midi);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(buffer.getSample(channel, i), original.getSample(channel, i));

    // The bypassed entry is called with the bypass parameter already on. Only channel 0 is checked
    // against the original.
    harness.processor->processBlockBypassed(buffer, midi);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(buffer.getSample(0, i), original.getSample(0, i));
}

// Bypassed, a mono input reaches both outputs of a stereo output as it does when processed,
// whether the host sets the bypass parameter or calls the bypassed entry itself.
TEST(BypassTest, MonoInputFeedsBothOutputs)
{
    ProcessorHarness harness(Layout::monoToStereo);
    harness.set("bypass", 1.0f);
    const auto input = sine(1000, 220.0, rate, 0.5);
    const auto output = harness.run({input}, 256);
    EXPECT_EQ(output[0], input);
    EXPECT_EQ(output[1], input);

    juce::AudioBuffer<float> buffer(2, 256);
    for (int i = 0; i < 256; ++i)
    {
        buffer.setSample(0, i, static_cast<float>(input[static_cast<size_t>(i)]));
        buffer.setSample(1, i, 0.75f); // whatever the host left there
    }
    juce::MidiBuffer midi;
    // The bypassed entry must replace the 0.75 in channel 1 with channel 0's input, exactly as it
    // would be converted to float.
    harness.processor->processBlockBypassed(buffer, midi);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(buffer.getSample(1, i), static_cast<float>(input[static_cast<size_t>(i)])) << i;
}

TEST(BypassTest, DryPathIsDelayedByTheReportedLatency)
{
    ProcessorHarness harness;
    constexpr int latency = 100;
    // Preparing through QVProcessor's own prepareToPlay after setting the latency is what the test
    // relies on for the dry path to carry a 100-sample delay.
    harness.processor->setLatencySamples(latency);
    harness.processor->QVProcessor::prepareToPlay(rate, 512);

    const auto input = sine(512, 440.0, rate, 0.5);
    juce::AudioBuffer<double> buffer(2, 512);
    for (int channel = 0; channel < 2; ++channel)
        buffer.copyFrom(channel, 0, input.data(), 512);
    juce::MidiBuffer midi;
    harness.processor->processBlockBypassed(buffer, midi);

    // Samples 0 to 99 must be zero, and sample 100 must equal input sample 0, in both channels.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ(buffer.getSample(channel, i),
                      i < latency ? 0.0 : input[static_cast<size_t>(i - latency)])
                << channel << " " << i;
}

// Whatever the transport does at the first block: a host that starts playing before it
// prepares must not lose the glide to the reset of a transport start.
TEST(GainTest, BothGainsGlideFromSilenceOverTheirRampAfterTheFirstPreparation)
{
    enum class Transport
    {
        noPlayHead,
        stopped,
        alreadyPlaying
    };
    for (const auto transport : {Transport::noPlayHead, Transport::stopped, Transport::alreadyPlaying})
    {
        ProcessorHarness harness;
        // With the units off, the output depends only on the two gains.
        harness.switchUnitsOff();
        FakePlayHead playHead;
        playHead.playing = transport == Transport::alreadyPlaying;
        if (transport != Transport::noPlayHead)
            harness.processor->setPlayHead(&playHead);

        const auto input = stereoInput(2 * gainRampSamples);
        // Blocks of 100 samples mean the 960-sample glide ends partway through the tenth block, so
        // the glide has to carry across block boundaries.
        const auto output = harness.run(input, 100);
        for (size_t i = 0; i < input[0].size(); ++i)
        {
            // The input and output gains glide together from zero, so the expected output is input
            // · g². At i = 479, g = 0.5 and the output is a quarter of the input.
            const auto gain = std::min(1.0, static_cast<double>(i + 1) / gainRampSamples);
            ASSERT_NEAR(output[0][i], input[0][i] * gain * gain, 1e-12)
                << i << " transport " << static_cast<int>(transport);
        }
        EXPECT_EQ(output[0].back(), input[0].back());
        // The play head is detached before the loop's local FakePlayHead goes out of scope.
        harness.processor->setPlayHead(nullptr);
    }
}

TEST(GainTest, InputGainScalesTheDrySignal)
{
    ProcessorHarness harness;
    harness.switchUnitsOff();
    settle(harness);
    // The glide to the new input gain of 2 finishes inside the silent ramp that follows, so every
    // sample measured afterwards is exactly doubled.
    harness.set("input", 2.0f);
    harness.runSilence(gainRampSamples);

    const auto input = stereoInput(1000);
    const auto output = harness.run(input);
    for (size_t channel = 0; channel < 2; ++channel)
        for (size_t i = 0; i < input[0].size(); ++i)
            ASSERT_EQ(output[channel][i], 2.0 * input[channel][i]);
}

TEST(GainTest, OutputAtZeroIsSilent)
{
    ProcessorHarness harness;
    settle(harness);
    // A zero output gain must give exact zeros even with the default units running.
    harness.set("output", 0.0f);
    harness.runSilence(gainRampSamples);
    for (const auto& channel : harness.run(stereoInput(1000)))
        for (const auto sample : channel)
            ASSERT_EQ(sample, 0.0);
}

TEST(ChannelTest, UnitsOffPassTheInputBitForBit)
{
    for (const auto layout : {Layout::monoToMono, Layout::stereoToStereo})
    {
        ProcessorHarness harness(layout);
        harness.switchUnitsOff();
        harness.set("ampLink", 0.0f);
        settle(harness);
        // With monoToMono the output has one channel, so the loop below compares only the first
        // input channel.
        const auto input = stereoInput(2000);
        const auto output = harness.run(input);
        for (size_t channel = 0; channel < output.size(); ++channel)
            EXPECT_EQ(output[channel], input[channel]);
    }
}

TEST(ChannelTest, MonoInputFeedsBothOutputChannels)
{
    ProcessorHarness harness(Layout::monoToStereo);
    settle(harness);
    // The envelope ramp is waited out as well, so the units run at full level in the measured
    // block.
    harness.runSilence(envelopeRampSamples);

    // Whatever the host left in the second channel must not reach the units.
    const auto input = sine(1024, 220.0, rate, 0.5);
    juce::AudioBuffer<double> buffer(2, 1024);
    buffer.copyFrom(0, 0, input.data(), 1024);
    // The 0.75 in channel 1 stands for whatever the host left in that channel.
    juce::FloatVectorOperations::fill(buffer.getWritePointer(1), 0.75, 1024);
    juce::MidiBuffer midi;
    harness.processor->processBlock(buffer, midi);

    double energy = 0.0;
    for (int i = 0; i < 1024; ++i)
    {
        // Channel 1 must equal channel 0 exactly, which shows the 0.75 never reached the units or
        // the output.
        ASSERT_EQ(buffer.getSample(1, i), buffer.getSample(0, i)) << i;
        energy += buffer.getSample(0, i) * buffer.getSample(0, i);
    }
    // Positive energy shows the units actually produced sound, so the equality above is not just
    // two silent channels.
    EXPECT_GT(energy, 0.0);
}

TEST(MidSideTest, TwiceAppliedTransformRestoresLeftAndRight)
{
    ProcessorHarness harness;
    harness.switchUnitsOff();
    // The transform is applied before the units and again after them. With the units off, that
    // round trip must give back left and right, apart from rounding from the √2 scaling.
    harness.set("midSide", 1.0f);
    settle(harness);
    const auto input = stereoInput(2000);
    const auto output = harness.run(input);
    for (size_t channel = 0; channel < 2; ++channel)
        for (size_t i = 0; i < input[0].size(); ++i)
            ASSERT_NEAR(output[channel][i], input[channel][i], 1e-15);
}

TEST(MidSideTest, UnitOfChannelOneProcessesTheMidSignalOnly)
{
    ProcessorHarness harness;
    // With its switch at 0, channel 2's unit is off (see UnitSelectionTest), so only channel 1's
    // unit, on the mid signal, changes anything.
    harness.set("bypassOstrine2", 0.0f);
    harness.set("midSide", 1.0f);
    settle(harness);

    const auto input = stereoInput(4000);
    const auto output = harness.run(input);
    double midChange = 0.0;
    for (size_t i = 0; i < input[0].size(); ++i)
    {
        // The test assumes the processor's transform uses this orthonormal scaling: side = (L −
        // R)/√2 and mid = (L + R)/√2.
        const auto side = (input[0][i] - input[1][i]) / std::sqrt(2.0);
        const auto mid = (input[0][i] + input[1][i]) / std::sqrt(2.0);
        // The side signal reaches the output unchanged, within 1e-12, because its unit is off.
        ASSERT_NEAR((output[0][i] - output[1][i]) / std::sqrt(2.0), side, 1e-12) << i;
        midChange += std::abs((output[0][i] + output[1][i]) / std::sqrt(2.0) - mid);
    }
    // A total deviation above 1 across 4000 samples shows the mid signal really went through a
    // unit.
    EXPECT_GT(midChange, 1.0);
}

// A mono input has no side signal: mid/side must not change anything, with one output
// channel or two.
TEST(MidSideTest, HasNoEffectWithAMonoInput)
{
    for (const auto layout : {Layout::monoToMono, Layout::monoToStereo})
    {
        // Two harnesses with the same layout, one of them with mid/side on. Their outputs must be
        // identical.
        ProcessorHarness plain(layout);
        ProcessorHarness midSide(layout);
        midSide.set("midSide", 1.0f);
        // 12000 samples is longer than the 9600-sample envelope ramp, so the end of the run is at
        // full level.
        const std::vector<std::vector<double>> input{sine(12000, 220.0, rate, 0.5)};
        const auto expected = plain.run(input);
        const auto output = midSide.run(input);
        EXPECT_EQ(output, expected);
        if (layout == Layout::monoToStereo)
        {
            EXPECT_EQ(output[1], output[0]);
            // Samples 11000 and 11500 lie after the fade-in, so this checks the copied channel is
            // not silent.
            EXPECT_GT(std::abs(output[1][11000]) + std::abs(output[1][11500]), 0.0);
        }
    }
}

// The channel 1 settings of one case (amp selector and each unit's switch) and the unitOff flags
// expected for channel index 0.
struct SelectionCase
{
    float amp;
    float krx1Switch;
    float ostrineSwitch;
    bool krx1Off;
    bool ostrineOff;
};

class UnitSelectionTest : public testing::TestWithParam<SelectionCase>
{
};

TEST_P(UnitSelectionTest, ASelectedUnitRunsOnlyWithItsOwnSwitchOn)
{
    const auto& selection = GetParam();
    ProcessorHarness harness;
    harness.set("amp1", selection.amp);
    harness.set("bypass1", selection.krx1Switch);
    harness.set("bypassOstrine1", selection.ostrineSwitch);
    // One short block is enough to carry the parameters into the graph.
    harness.runSilence(64);
    const auto& graph = harness.processor->graph;
    EXPECT_EQ(graph.krx1Module.unitOff[0], selection.krx1Off);
    EXPECT_EQ(graph.ostrineModule.unitOff[0], selection.ostrineOff);
    EXPECT_FALSE(graph.ostrineModule.unitOff[1]) << "channel 2 keeps its defaults";
}

// Trace: amp 0 selects the unit in krx1Module, which runs only when bypass1 is 1, and the unit in
// ostrineModule is then off. Amp 1 selects the ostrineModule unit, which runs only when
// bypassOstrine1 is 1, and the krx1Module unit is then always off.
INSTANTIATE_TEST_SUITE_P(Selections, UnitSelectionTest,
                         testing::Values(SelectionCase{0.0f, 1.0f, 1.0f, false, true},
                                         SelectionCase{0.0f, 0.0f, 1.0f, true, true},
                                         SelectionCase{1.0f, 1.0f, 1.0f, true, false},
                                         SelectionCase{1.0f, 1.0f, 0.0f, true, true},
                                         SelectionCase{1.0f, 0.0f, 1.0f, true, false}));

// A pair of per-channel parameter ids with raw values, the control label they feed, which module
// holds it, and the control value expected in each channel.
struct RouteCase
{
    const char* channel1Id;
    float channel1Raw;
    const char* channel2Id;
    float channel2Raw;
    bool krx1;
    const char* label;
    double channel1Control;
    double channel2Control;
};

class ControlRouteTest : public testing::TestWithParam<RouteCase>
{
};

TEST_P(ControlRouteTest, EveryBlockWritesBothChannelsControls)
{
    const auto& route = GetParam();
    ProcessorHarness harness;
    // The route's unit runs in both channels: a unit that sounds nowhere is not written to.
    for (const auto* id : {"amp1", "amp2"})
        harness.set(id, route.krx1 ? 0.0f : 1.0f);
    harness.set(route.channel1Id, route.channel1Raw);
    harness.set(route.channel2Id, route.channel2Raw);
    // One block of 16 silent samples must write the controls of both channels.
    harness.runSilence(16);

    const auto& graph = harness.processor->graph;
    for (int channel = 0; channel < 2; ++channel)
    {
        auto* control = route.krx1 ? graph.krx1Module.findControl(route.label, channel)
                                   : graph.ostrineModule.findControl(route.label, channel);
        ASSERT_NE(control, nullptr);
        // The parameters hold their values to single precision.
        EXPECT_NEAR(*control, channel == 0 ? route.channel1Control : route.channel2Control, 1e-7);
    }
}

// Trace of the first two cases: sideSelector raw 0 yields control 2, raw 2 yields 0 and raw 1
// stays 1, so the selector reaches its control as 2 − raw. In every other route the raw value
// passes straight through.
INSTANTIATE_TEST_SUITE_P(
    Routes, ControlRouteTest,
    testing::Values(RouteCase{"sideSelector1", 0.0f, "sideSelector2", 2.0f, false, "sideSelector", 2.0, 0.0},
                    RouteCase{"sideSelector1", 1.0f, "sideSelector2", 1.0f, false, "sideSelector", 1.0, 1.0},
                    RouteCase{"drive1", 0.25f, "drive2", 0.75f, true, "drive", 0.25, 0.75},
                    RouteCase{"high1", -0.5f, "high2", 0.5f, true, "high", -0.5, 0.5},
                    RouteCase{"highOstrine1", 0.25f, "highOstrine2", 0.5f, false, "high", 0.25, 0.5},
                    RouteCase{"output1", 0.125f, "output2", 0.0f, false, "output", 0.125, 0.0},
                    RouteCase{"phaseOstrine1", 1.0f, "phaseOstrine2", 0.0f, false, "phase", 1.0, 0.0},
                    RouteCase{"phase1", 0.0f, "phase2", 1.0f, true, "phase", 0.0, 1.0}));

TEST(ControlRouteTest, ControlsWrittenByHandAreOverwrittenByTheNextBlock)
{
    ProcessorHarness harness;
    harness.set("amp1", 0.0f);
    *harness.processor->graph.krx1Module.findControl("drive", 0) = 0.9;
    harness.runSilence(16);
    // The next block writes drive1's value back, and here that is 0.
    EXPECT_EQ(*harness.processor->graph.krx1Module.findControl("drive", 0), 0.0);
}

// A unit that sounds in no channel is not written to, so its controls may lag behind the
// parameters while it rests; the block that switches it on must already run it with the
// parameters as they are then.
TEST(ControlRouteTest, AUnitSwitchedOnRunsWithWhatItsParametersSayFromItsFirstBlock)
{
    // 4096 samples in blocks of 512: each half is 2048 samples, or four blocks.
    constexpr int block = 512;
    const auto input = sine(8 * block, 220.0, 48000.0, 0.5);
    // Half 0 gives samples 0 to 2047, and half 1 gives samples 2048 to 4095, in both channels.
    const auto halves = [&](size_t half)
    {
        const auto start = input.begin() + static_cast<std::ptrdiff_t>(half * input.size() / 2);
        const std::vector<double> samples(start, start + static_cast<std::ptrdiff_t>(input.size() / 2));
        return std::vector<std::vector<double>>{samples, samples};
    };
    // Channel 1 switches from the Ostrine to the KRX-1 halfway, its drive set either while the
    // KRX-1 rested or at the switch, or left at its default.
    const auto run = [&](std::optional<bool> driveWhileResting)
    {
        ProcessorHarness harness;
        // true sets drive1 before the first half, while channel 1 still runs the ostrineModule
        // unit. false sets it just before the switch. nullopt never sets it.
        if (driveWhileResting == true)
            harness.set("drive1", 0.8f);
        harness.run(halves(0), block);
        if (driveWhileResting == false)
            harness.set("drive1", 0.8f);
        // amp1 at 0 moves channel 1 to the krx1Module unit for the second half.
        harness.set("amp1", 0.0f);
        return harness.run(halves(1), block)[0];
    };

    const auto setWhileResting = run(true);
    // Both timings must give identical output, so a drive set while the unit rested reaches it by
    // its first block.
    EXPECT_EQ(setWhileResting, run(false));
    const auto untouched = run(std::nullopt);
    // Only the first block after the switch is compared: it must already differ from the run with
    // the default drive.
    EXPECT_FALSE(std::equal(setWhileResting.begin(), setWhileResting.begin() + block, untouched.begin()))
        << "the first block after the switch runs with the drive set while the unit rested";
}

TEST(PreparationTest, UnitsReceiveTheRateAsAWholeNumber)
{
    // 44100.9 has to reach the units as 44100, so the rate is truncated; rounding would give
    // 44101.
    ProcessorHarness harness(Layout::stereoToStereo, 44100.9);
    for (int channel = 0; channel < 2; ++channel)
    {
        EXPECT_EQ(harness.processor->graph.krx1Module.dsps[channel]->getSampleRate(), 44100);
        EXPECT_EQ(harness.processor->graph.ostrineModule.dsps[channel]->getSampleRate(), 44100);
    }
}

// After a reset or a new preparation every unit works as a freshly initialised one with the
// same controls: nothing of what its filters held before is left.
TEST(PreparationTest, ResetAndASecondPreparationClearTheUnits)
{
    // Loud low sines fill the units' filters, so any state left behind would show.
    const std::vector<std::vector<double>> loud{sine(12000, 110.0, rate, 0.9), sine(12000, 110.0, rate, 0.9)};
    for (const auto byReset : {true, false})
        for (const auto krx1 : {true, false})
        {
            ProcessorHarness harness;
            harness.set("amp1", krx1 ? 0.0f : 1.0f);
            harness.set("drive1", 0.7f);
            harness.set("amplifierDrive1", 0.7f);
            harness.run(loud);
            if (byReset)
                harness.processor->reset();
            else
                harness.processor->prepareToPlay(rate, 512);

            // check builds a fresh unit, copies the module's controls into it by label, and copies
            // the module's unit for channel 0. It then runs both on the same sine and expects
            // identical output.
            const auto check = [&](const auto& unitModule, auto fresh)
            {
                MapUI map;
                fresh.buildUserInterface(&map);
                fresh.init(static_cast<int>(rate));
                for (const auto& [label, address] : map.labelMap)
                    *address = *unitModule.findControl(label, 0);
                // Taking a copy lets the comparison run without touching the processor's own unit.
                auto after = dynamic_cast<const decltype(fresh)&>(*unitModule.dsps[0]);

                auto expected = sine(4800, 110.0, rate, 0.9);
                auto actual = expected;
                auto* expectedData = expected.data();
                auto* actualData = actual.data();
                // Both units compute in place on equal inputs. Because the comparison is exact,
                // any leftover filter state would fail it.
                fresh.compute(static_cast<int>(expected.size()), &expectedData, &expectedData);
                after.compute(static_cast<int>(actual.size()), &actualData, &actualData);
                EXPECT_EQ(actual, expected) << (byReset ? "reset" : "second preparation");
            };
            if (krx1)
                check(harness.processor->graph.krx1Module, dspVXKrx1());
            else
                check(harness.processor->graph.ostrineModule, dspVXOstrine());
        }
}

TEST(PreparationTest, ABlockBeforeAnyPreparationPassesDry)
{
    PluginProcessor processor;
    juce::AudioBuffer<double> buffer(2, 64);
    for (int i = 0; i < 64; ++i)
        buffer.setSample(0, i, 0.5);
    juce::MidiBuffer midi;
    // processBlock is called without prepareToPlay, and channel 0 must come through unchanged.
    processor.processBlock(buffer, midi);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(buffer.getSample(0, i), 0.5) << i;
}

// After the first preparation the default rack (Ostrine on both channels) starts from
// silence: the gains glide up over 0.02 s, the units fade in over 0.2 s, and from then on
// the output is the units' own.
TEST(PreparationTest, FirstBlocksRiseFromSilenceToTheUnitsFullLevel)
{
    ProcessorHarness harness;
    const auto& module = harness.processor->graph.ostrineModule;
    std::vector<dspVXOstrine> units;
    for (int channel = 0; channel < 2; ++channel)
        units.push_back(dynamic_cast<const dspVXOstrine&>(*module.dsps[channel]));

    const auto input = stereoInput(2 * envelopeRampSamples);
    const auto output = harness.run(input, 480);
    for (size_t channel = 0; channel < 2; ++channel)
    {
        auto unitInput = input[channel];
        for (size_t i = 0; i < unitInput.size(); ++i)
            unitInput[i] *= std::min(1.0, static_cast<double>(i + 1) / gainRampSamples);
        auto* samples = unitInput.data();
        // Running the reference copies on the whole glided input gives what the real units should
        // produce at full level.
        units[channel].compute(static_cast<int>(unitInput.size()), &samples, &samples);

        for (size_t i = 0; i < unitInput.size(); ++i)
        {
            const auto gain = std::min(1.0, static_cast<double>(i + 1) / gainRampSamples);
            const auto envelope = std::min(1.0, static_cast<double>(i + 1) / envelopeRampSamples);
            // The envelope sums its steps in single precision, which drifts by about a step
            // over a whole ramp and far less over its first samples.
            const auto tolerance = i < 100 ? 1e-5 : 1e-3;
            // From sample 9600 on, both ramps have ended and the output must equal the unit's own
            // output exactly.
            if (i >= envelopeRampSamples)
                ASSERT_EQ(output[channel][i], unitInput[i]) << channel << " " << i;
            else
                ASSERT_NEAR(output[channel][i], unitInput[i] * gain * envelope,
                            tolerance * std::abs(unitInput[i]))
                    << channel << " " << i;
        }
    }
}
