#include "ParameterValues.h"
#include "ValidatorTest.h"

namespace
{
// Silence falls below -120 dBFS once the units' fades (0.2 s) and their filters have
// settled; after one second of silence it measures 0 or a few 1e-35 at most.
constexpr float silenceFloor = 1e-6f;
constexpr double settleSeconds = 1.0;
// The loudest the rack can make half-scale noise: both gains at +12 dB, with headroom for
// the units' own gain.
constexpr float outputBound = 64.0f;

const int blockSizes[]{1, 64, 512, 4096};

class RatesAndBlockSizes : public ValidatorTest, public testing::WithParamInterface<double>
{
};

using Processing = ValidatorTest;

juce::String precisionName(juce::AudioProcessor::ProcessingPrecision precision)
{
    return precision == juce::AudioProcessor::doublePrecision ? "double" : "single";
}
} // namespace

// At each rate, in each precision the plug-in offers and at each block size, random
// settings play finite output: blocks of the prepared size, of any smaller size, and
// blocks larger than prepared, which some hosts send. Silence in then gives silence out.
TEST_P(RatesAndBlockSizes, OutputStaysFiniteAndSilenceStaysSilent)
{
    const auto sampleRate = GetParam();
    const auto instance = createInstance(sampleRate, 512);
    ASSERT_NE(instance, nullptr);

    for (int round = 0; round < rounds(); ++round)
        for (const auto precision : BlockPlayer::precisionsOf(*instance))
            for (const auto blockSize : blockSizes)
            {
                const auto largest =
                    options().isSkipped("blocks-beyond-prepared") ? blockSize : 2 * blockSize;
                SCOPED_TRACE(precisionName(precision) + " precision, blocks of " + juce::String(blockSize));
                instance->releaseResources();
                instance->setProcessingPrecision(precision);
                BlockPlayer player(*instance, nextSeed());
                player.prepare(sampleRate, blockSize, largest);
                ParameterValues::random(*instance, random).applyTo(*instance);

                player.play(blockSize, BlockPlayer::Signal::noise);
                for (int done = 0; done < player.seconds(0.05);)
                {
                    const auto size = 1 + random.nextInt(blockSize);
                    player.play(size, BlockPlayer::Signal::noise);
                    done += size;
                }
                if (largest > blockSize)
                    player.playFor(2 * largest, largest, BlockPlayer::Signal::noise);
                EXPECT_TRUE(noFaultsIn(player.firstFault()));
                EXPECT_LT(player.loudestPeak(), outputBound);
            }

    for (int round = 0; round < rounds(); ++round)
    {
        instance->releaseResources();
        BlockPlayer player(*instance, nextSeed());
        player.prepare(sampleRate, 512);
        const auto settings = ParameterValues::random(*instance, random, ParameterValues::Bypass::off);
        settings.applyTo(*instance);
        player.playFor(player.seconds(0.25), 512, BlockPlayer::Signal::noise);
        player.playFor(player.seconds(settleSeconds), 512, BlockPlayer::Signal::silence);
        EXPECT_LT(player.playFor(player.seconds(0.25), 512, BlockPlayer::Signal::silence), silenceFloor)
            << "silence in does not give silence out with these settings:\n"
            << settings.describe(*instance);
        EXPECT_TRUE(noFaultsIn(player.firstFault()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRate, RatesAndBlockSizes,
                         testing::Values(44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0),
                         [](const testing::TestParamInfo<double>& rate)
                         { return std::to_string(static_cast<int>(rate.param)) + "Hz"; });

// Host automation moves every parameter from the audio thread before each block, while the
// message thread goes on with its own work.
TEST_F(Processing, RandomAutomationFromTheAudioThread)
{
    const auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    for (const auto precision : BlockPlayer::precisionsOf(*instance))
    {
        SCOPED_TRACE(precisionName(precision) + " precision");
        instance->releaseResources();
        instance->setProcessingPrecision(precision);
        BlockPlayer player(*instance, nextSeed());
        player.prepare(44100.0, 512);
        playWithRandomAutomation(*instance, player, 300 * rounds());
        EXPECT_TRUE(noFaultsIn(player.firstFault()));
        EXPECT_LT(player.loudestPeak(), outputBound);
    }
}

namespace
{
struct LayoutCase
{
    const char* name;
    juce::AudioChannelSet input;
    juce::AudioChannelSet output;
    bool supported;
};

juce::AudioProcessor::BusesLayout layoutOf(const LayoutCase& layoutCase)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(layoutCase.input);
    layout.outputBuses.add(layoutCase.output);
    return layout;
}

} // namespace

// The layouts a host may choose: the rack runs mono to mono, mono to stereo (the input
// feeding both channels) and stereo to stereo, and refuses the others. Bypassed, every output
// carries the dry input. A VST3 host may also switch a bus off, which the rack accepts (JUCE's
// VST3 wrapper keeps the rack's last layout): no input must give silence.
TEST_F(Processing, EveryLayoutTheHostMayChoose)
{
    const LayoutCase cases[]{
        {"mono to mono", juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true},
        {"mono to stereo", juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), true},
        {"stereo to stereo", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true},
        {"stereo to mono", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false},
        {"stereo to 5.1", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::create5point1(), false},
        {"no input to stereo", juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo(), true},
        {"stereo to no output", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::disabled(), true},
    };

    for (const auto& layoutCase : cases)
    {
        SCOPED_TRACE(layoutCase.name);
        const auto instance = createInstance();
        ASSERT_NE(instance, nullptr);
        const auto layout = layoutOf(layoutCase);
        const auto busSwitchedOff = layoutCase.input.isDisabled() || layoutCase.output.isDisabled();
        // JUCE's LV2 hosting offers only the layout that the plug-in's description declares.
        const auto declared = layoutCase.input == juce::AudioChannelSet::stereo() &&
                              layoutCase.output == juce::AudioChannelSet::stereo();
        const auto expected = options().format == "LV2" ? declared : layoutCase.supported;
        const auto supported = instance->checkBusesLayoutSupported(layout);
        EXPECT_EQ(supported, expected);
        if (!supported)
            continue;

        ASSERT_TRUE(instance->setBusesLayout(layout));
        BlockPlayer player(*instance, nextSeed());
        player.prepare(48000.0, 512);
        const auto peak = player.playFor(player.seconds(0.5), 512, BlockPlayer::Signal::sine);
        EXPECT_TRUE(noFaultsIn(player.firstFault()));
        if (busSwitchedOff)
        {
            // With no output there is nothing to hear: that layout is only checked to be
            // accepted and to play without a fault.
            if (!layoutCase.output.isDisabled())
            {
                EXPECT_LT(peak, silenceFloor) << "no input, yet sound";
            }
            continue;
        }
        EXPECT_GT(peak, 0.01f) << "the rack is silent";

        if (layoutCase.output.size() == 2)
        {
            // Both channels run the same unit with the same settings on the same signal.
            const auto& output = player.lastOutput();
            for (int i = 0; i < output.getNumSamples(); ++i)
                ASSERT_EQ(output.getSample(1, i), output.getSample(0, i)) << "sample " << i;
        }

        instance->getBypassParameter()->setValue(1.0f);
        player.playFor(1024, 512, BlockPlayer::Signal::sine);
        EXPECT_TRUE(noFaultsIn(player.differenceFromDryInput(instance->getLatencySamples()))) << "bypassed";
    }
}
