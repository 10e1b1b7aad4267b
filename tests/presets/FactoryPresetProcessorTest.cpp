// The factory presets as the plug-in ships them: the embedded list and what each
// preset does to a guitar or a bass.

#include "FactoryPresetTable.h"
#include "SharedProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace
{
using factory_table::presets;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
const double minus12dB = std::pow(10.0, -12.0 / 20.0);
const double minus6dB = std::pow(10.0, -6.0 / 20.0);

using PresetProcessor = SharedProcessor<testing::Test>;

// One string of a DI: the string's frequency and when it is struck, in seconds.
struct Pluck
{
    double frequency;
    double start;
};

// A DI as the pickup gives it, plucked-string synthesis: every string rings on once
// struck; `loss` sets its decay, `excitationLowPass` (one-pole coefficient, 0 = off)
// how dull the strike is. The whole is scaled to peak at `peak`; the right channel
// lags by 7 ms so that mid and side both carry signal.
juce::AudioBuffer<float> pluckedDI(const std::vector<Pluck>& plucks, double loss, double excitationLowPass,
                                   double peak, int length)
{
    std::vector<double> mono((size_t)length, 0.0);
    juce::Random random(1729);
    for (const auto& pluck : plucks)
    {
        const auto period = (size_t)std::lround(sampleRate / pluck.frequency);
        std::vector<double> delayLine(period);
        double smoothed = 0.0;
        for (auto& sample : delayLine)
        {
            smoothed =
                excitationLowPass * smoothed + (1.0 - excitationLowPass) * (random.nextDouble() * 2.0 - 1.0);
            sample = smoothed;
        }
        // A pickup passes no direct current.
        const double mean = std::accumulate(delayLine.begin(), delayLine.end(), 0.0) / (double)period;
        for (auto& sample : delayLine)
            sample -= mean;
        size_t position = 0;
        for (auto i = (size_t)(pluck.start * sampleRate); i < mono.size(); ++i)
        {
            const auto next = (position + 1) % period;
            mono[i] += delayLine[position];
            delayLine[position] = loss * (delayLine[position] + delayLine[next]);
            position = next;
        }
    }

    double highest = 0.0;
    for (const auto sample : mono)
        highest = std::max(highest, std::abs(sample));
    const auto lag = (size_t)(0.007 * sampleRate);
    juce::AudioBuffer<float> buffer(2, length);
    for (size_t i = 0; i < mono.size(); ++i)
    {
        buffer.setSample(0, (int)i, (float)(mono[i] / highest * peak));
        buffer.setSample(1, (int)i, i >= lag ? (float)(mono[i - lag] / highest * peak) : 0.0f);
    }
    return buffer;
}

// A guitar strummed twice, six strings 12 ms apart, over one second.
juce::AudioBuffer<float> strummedGuitar(double peak)
{
    const std::array<double, 6> strings{82.41, 110.0, 146.83, 196.0, 246.94, 329.63};
    std::vector<Pluck> plucks;
    for (const double strumStart : {0.0, 0.5})
        for (size_t s = 0; s < strings.size(); ++s)
            plucks.push_back({strings[s], strumStart + 0.012 * (double)s});
    return pluckedDI(plucks, 0.4985, 0.0, peak, (int)sampleRate);
}

// A finger-played bass line over two seconds: E1, G1, A1, E2, each string left to
// ring, struck softer (duller) than a pick and sustaining longer than a guitar.
juce::AudioBuffer<float> bassLine(double peak)
{
    const std::vector<Pluck> plucks{{41.20, 0.0}, {49.00, 0.5}, {55.00, 1.0}, {82.41, 1.5}};
    return pluckedDI(plucks, 0.4996, 0.9, peak, (int)(2.0 * sampleRate));
}

juce::AudioBuffer<float> sine(double frequency, int length)
{
    juce::AudioBuffer<float> buffer(2, length);
    for (int i = 0; i < length; ++i)
    {
        const auto value = (float)(minus12dB * std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate));
        buffer.setSample(0, i, value);
        buffer.setSample(1, i, value);
    }
    return buffer;
}

// Amplitude of one frequency in the second half of channel 1.
double amplitudeAt(const juce::AudioBuffer<float>& output, double frequency)
{
    const int start = output.getNumSamples() / 2;
    const int length = output.getNumSamples() - start;
    double re = 0.0, im = 0.0;
    for (int i = start; i < output.getNumSamples(); ++i)
    {
        const double phase = 2.0 * std::numbers::pi * frequency * i / sampleRate;
        re += output.getSample(0, i) * std::cos(phase);
        im += output.getSample(0, i) * std::sin(phase);
    }
    return 2.0 * std::sqrt(re * re + im * im) / length;
}

// Power outside the fundamental against the whole, in dB, over the second half of
// channel 1: very low for a clean amplifier, high for a driven one.
double distortionDecibels(const juce::AudioBuffer<float>& output, double frequency)
{
    const int start = output.getNumSamples() / 2;
    double total = 0.0;
    for (int i = start; i < output.getNumSamples(); ++i)
        total += (double)output.getSample(0, i) * output.getSample(0, i);
    total /= output.getNumSamples() - start;
    const double fundamental = 0.5 * std::pow(amplitudeAt(output, frequency), 2.0);
    return juce::Decibels::gainToDecibels(std::sqrt(std::max(0.0, total - fundamental) / total), -200.0);
}

// Loudness in LUFS as broadcast meters measure it (ITU-R BS.1770 at 48 kHz): both
// channels K-weighted (a +4 dB shelf above about 1.5 kHz, a high-pass near 38 Hz), their
// mean squares summed over the whole output, no gating. Unlike plain RMS, the weighting
// does not rate a bass preset by lows the ear barely hears, nor a bright clean one below
// what its treble sounds like.
double loudness(const juce::AudioBuffer<float>& output)
{
    struct Biquad
    {
        std::array<double, 3> b;
        std::array<double, 2> a;
    };
    static constexpr std::array<Biquad, 2> kWeighting{{
        {{1.53512485958697, -2.69169618940638, 1.19839281085285}, {-1.69065929318241, 0.73248077421585}},
        {{1.0, -2.0, 1.0}, {-1.99004745483398, 0.99007225036621}},
    }};
    double power = 0.0;
    for (int channel = 0; channel < output.getNumChannels(); ++channel)
    {
        std::array<std::array<double, 4>, 2> memory{}; // x[n-1], x[n-2], y[n-1], y[n-2]
        for (int i = 0; i < output.getNumSamples(); ++i)
        {
            double x = output.getSample(channel, i);
            for (size_t stage = 0; stage < kWeighting.size(); ++stage)
            {
                const auto& [b, a] = kWeighting[stage];
                auto& m = memory[stage];
                const double y = b[0] * x + b[1] * m[0] + b[2] * m[1] - a[0] * m[2] - a[1] * m[3];
                m = {x, m[0], y, m[2]};
                x = y;
            }
            power += x * x;
        }
    }
    return -0.691 + 10.0 * std::log10(power / output.getNumSamples());
}

double peakDecibels(const juce::AudioBuffer<float>& output)
{
    double peak = 0.0;
    for (int channel = 0; channel < output.getNumChannels(); ++channel)
        peak = std::max(peak, (double)output.getMagnitude(channel, 0, output.getNumSamples()));
    return juce::Decibels::gainToDecibels(peak, -200.0);
}

// A fresh processor per preset, so that no smoothed control or filter memory of one
// preset colours the next: loaded, prepared, and run on silence until the units have
// faded in and the gains have settled.
class LoadedPreset
{
public:
    explicit LoadedPreset(int index)
    {
        const auto xml = juce::parseXML(factory_table::committedText(index));
        if (xml == nullptr)
            throw std::runtime_error("preset text does not parse");
        processor.valueTreeState->replaceState(juce::ValueTree::fromXml(*xml));
        processor.setPlayConfigDetails(2, 2, sampleRate, blockSize);
        processor.prepareToPlay(sampleRate, blockSize);
        juce::AudioBuffer<float> silence(2, (int)(0.5 * sampleRate));
        silence.clear();
        run(silence);
    }

    void run(juce::AudioBuffer<float>& signal)
    {
        juce::MidiBuffer midi;
        for (int start = 0; start < signal.getNumSamples(); start += blockSize)
        {
            const auto length = std::min(blockSize, signal.getNumSamples() - start);
            juce::AudioBuffer<float> block(signal.getArrayOfWritePointers(), 2, start, length);
            processor.processBlock(block, midi);
        }
    }

private:
    juce::ScopedJuceInitialiser_GUI initialiser;
    PluginProcessor processor;
};

// The presets voiced for a bass: Sub Furnace and the ten of the "Bass" folder.
bool isBassPreset(int index)
{
    return index == 10 || (index >= 41 && index <= 50);
}

// Each preset as a player meets it: the DI of its instrument peaking at -6 dBFS, a
// fresh processor, nothing turned.
struct LevelsOnItsDI
{
    explicit LevelsOnItsDI(int index)
        : output(isBassPreset(index) ? bassLine(minus6dB) : strummedGuitar(minus6dB))
    {
        LoadedPreset preset(index);
        preset.run(output);
        peak = peakDecibels(output);
        loudnessLUFS = loudness(output);
    }

    juce::AudioBuffer<float> output;
    double peak = 0.0;
    double loudnessLUFS = 0.0;
};

// The two default presets hold every control at its default: their levels are what the
// controls' defaults give, not voiced.
constexpr int firstVoicedPreset = 2;

std::string presetName(const testing::TestParamInfo<int>& param)
{
    return "index" + std::to_string(param.param);
}
} // namespace

TEST_F(PresetProcessor, EmbedsTheSeventyThreeFilesUnchangedInFactoryOrder)
{
    const auto texts = processor->getFactoryPresets();
    ASSERT_EQ(texts.size(), 73);
    for (int index = 0; index < 73; ++index)
        EXPECT_EQ(texts[index], factory_table::committedText(index)) << presets[(size_t)index].fileName;
    EXPECT_TRUE(texts[0].contains("presetName=\"Ostrine Default\""));
    EXPECT_TRUE(texts[72].contains("presetName=\"KRXTwin\""));
}

TEST_F(PresetProcessor, EveryPresetNamesOnlyExistingParametersWithValuesInRange)
{
    const auto texts = processor->getFactoryPresets();
    for (int index = 0; index < texts.size(); ++index)
    {
        const auto xml = juce::parseXML(texts[index]);
        ASSERT_NE(xml, nullptr) << index;
        for (const auto* param : xml->getChildIterator())
        {
            const auto id = param->getStringAttribute("id");
            auto* parameter =
                dynamic_cast<juce::RangedAudioParameter*>(processor->valueTreeState->getParameter(id));
            ASSERT_NE(parameter, nullptr) << presets[(size_t)index].title << ": " << id;
            if (!param->hasAttribute("value"))
                continue;
            const auto value = (float)param->getDoubleAttribute("value");
            const auto& range = parameter->getNormalisableRange();
            EXPECT_GE(value, range.start) << presets[(size_t)index].title << ": " << id;
            EXPECT_LE(value, range.end) << presets[(size_t)index].title << ": " << id;
        }
    }
}

class EachFactoryPresetOnItsDI : public testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(FactoryPresets, EachFactoryPresetOnItsDI, testing::Range(0, 73), presetName);

TEST_P(EachFactoryPresetOnItsDI, SoundsFiniteAudibleAndPeaksBelowMinusOneDecibel)
{
    const LevelsOnItsDI levels(GetParam());
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < levels.output.getNumSamples(); ++i)
            ASSERT_TRUE(std::isfinite(levels.output.getSample(channel, i)))
                << "channel " << channel << " sample " << i;
    EXPECT_LT(levels.peak, -1.0);
    EXPECT_GT(levels.loudnessLUFS, -40.0);
}

// Stepping through the voiced presets does not jump in loudness.
TEST(FactoryPresetLevels, VoicedPresetsSitWithinThreeDecibelsOfTheirMedianLoudness)
{
    std::vector<double> loudnesses;
    for (int index = firstVoicedPreset; index < 73; ++index)
        loudnesses.push_back(LevelsOnItsDI(index).loudnessLUFS);

    auto sorted = loudnesses;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2]; // 71 presets: the middle one
    for (size_t i = 0; i < loudnesses.size(); ++i)
        EXPECT_NEAR(loudnesses[i], median, 3.0) << presets[i + firstVoicedPreset].title;
}

TEST(LoudnessMeter, ReadsAFullScaleSineOnOneChannelAtMinusThreeLUFS)
{
    // The meter's calibration point: a 997 Hz sine at 0 dBFS in one channel of two.
    juce::AudioBuffer<float> sine(2, (int)sampleRate);
    sine.clear();
    for (int i = 0; i < sine.getNumSamples(); ++i)
        sine.setSample(0, i, (float)std::sin(2.0 * std::numbers::pi * 997.0 * i / sampleRate));
    EXPECT_NEAR(loudness(sine), -3.01, 0.01);
}

enum class Character
{
    clean,   // no audible distortion on a -12 dBFS note
    driven,  // clearly distorted on the same note
    fullBass // a bass's lowest notes come out no weaker than its mids
};

struct CharacterCase
{
    int index;
    Character character;
};

class FactoryPresetCharacter : public testing::TestWithParam<CharacterCase>
{
};

std::string characterCaseName(const testing::TestParamInfo<CharacterCase>& param)
{
    static const std::array<const char*, 3> characters{"clean", "driven", "fullBass"};
    return characters[(size_t)param.param.character] + std::string("_index") +
           std::to_string(param.param.index);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FactoryPresets, FactoryPresetCharacter, testing::Values(
    CharacterCase{20, Character::clean}, CharacterCase{21, Character::clean}, CharacterCase{24, Character::clean},
    CharacterCase{26, Character::clean}, CharacterCase{27, Character::clean}, CharacterCase{29, Character::clean},
    CharacterCase{30, Character::clean}, CharacterCase{34, Character::clean}, CharacterCase{43, Character::clean},
    CharacterCase{45, Character::clean}, CharacterCase{55, Character::clean}, CharacterCase{60, Character::clean},
    CharacterCase{70, Character::clean}, CharacterCase{72, Character::clean},
    CharacterCase{3, Character::driven}, CharacterCase{9, Character::driven}, CharacterCase{11, Character::driven},
    CharacterCase{12, Character::driven}, CharacterCase{15, Character::driven}, CharacterCase{16, Character::driven},
    CharacterCase{35, Character::driven}, CharacterCase{37, Character::driven}, CharacterCase{39, Character::driven},
    CharacterCase{44, Character::driven}, CharacterCase{51, Character::driven}, CharacterCase{52, Character::driven},
    CharacterCase{54, Character::driven}, CharacterCase{63, Character::driven}, CharacterCase{65, Character::driven},
    CharacterCase{10, Character::fullBass}, CharacterCase{41, Character::fullBass}, CharacterCase{42, Character::fullBass},
    CharacterCase{43, Character::fullBass}, CharacterCase{44, Character::fullBass}, CharacterCase{45, Character::fullBass},
    CharacterCase{46, Character::fullBass}, CharacterCase{47, Character::fullBass}, CharacterCase{48, Character::fullBass},
    CharacterCase{49, Character::fullBass}, CharacterCase{50, Character::fullBass}),
    characterCaseName);
// clang-format on

TEST_P(FactoryPresetCharacter, SoundsLikeItsTitle)
{
    const auto [index, character] = GetParam();
    SCOPED_TRACE(presets[(size_t)index].title);
    if (character == Character::fullBass)
    {
        LoadedPreset low(index);
        auto lowE = sine(56.0, (int)sampleRate);
        low.run(lowE);
        LoadedPreset mid(index);
        auto midNote = sine(440.0, (int)sampleRate);
        mid.run(midNote);
        EXPECT_GE(amplitudeAt(lowE, 56.0), amplitudeAt(midNote, 440.0));
        return;
    }

    LoadedPreset preset(index);
    auto note = sine(220.0, (int)sampleRate);
    preset.run(note);
    if (character == Character::clean)
        EXPECT_LT(distortionDecibels(note, 220.0), -60.0);
    else
        EXPECT_GT(distortionDecibels(note, 220.0), -20.0);
}
