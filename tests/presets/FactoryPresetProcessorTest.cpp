// The factory presets as the plug-in ships them: the embedded list and what each
// preset does to a guitar.

#include "FactoryPresetTable.h"
#include "SharedProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{
using factory_table::presets;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
const double minus12dB = std::pow(10.0, -12.0 / 20.0);

using PresetProcessor = SharedProcessor<testing::Test>;

// A strummed guitar, plucked-string synthesis: six strings struck twice, peaking at
// -12 dBFS; the right channel lags by 7 ms so that mid and side both carry signal.
juce::AudioBuffer<float> strummedGuitar(int length)
{
    const std::array<double, 6> strings{82.41, 110.0, 146.83, 196.0, 246.94, 329.63};
    std::vector<double> mono((size_t)length, 0.0);
    juce::Random random(1729);
    for (const double strumStart : {0.0, 0.5})
        for (size_t s = 0; s < strings.size(); ++s)
        {
            const auto period = (size_t)std::lround(sampleRate / strings[s]);
            std::vector<double> delayLine(period);
            for (auto& sample : delayLine)
                sample = random.nextDouble() * 2.0 - 1.0;
            size_t position = 0;
            for (auto i = (size_t)((strumStart + 0.012 * (double)s) * sampleRate); i < mono.size(); ++i)
            {
                const auto next = (position + 1) % period;
                mono[i] += delayLine[position];
                delayLine[position] = 0.4985 * (delayLine[position] + delayLine[next]);
                position = next;
            }
        }

    double peak = 0.0;
    for (const auto sample : mono)
        peak = std::max(peak, std::abs(sample));
    const auto lag = (size_t)(0.007 * sampleRate);
    juce::AudioBuffer<float> buffer(2, length);
    for (size_t i = 0; i < mono.size(); ++i)
    {
        buffer.setSample(0, (int)i, (float)(mono[i] / peak * minus12dB));
        buffer.setSample(1, (int)i, i >= lag ? (float)(mono[i - lag] / peak * minus12dB) : 0.0f);
    }
    return buffer;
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

class EachFactoryPresetOnAGuitar : public testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(FactoryPresets, EachFactoryPresetOnAGuitar, testing::Range(0, 73), presetName);

TEST_P(EachFactoryPresetOnAGuitar, SoundsFiniteAudibleAndBelowPlusSixDecibels)
{
    LoadedPreset preset(GetParam());
    auto signal = strummedGuitar((int)sampleRate);
    preset.run(signal);

    double peak = 0.0, power = 0.0;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < signal.getNumSamples(); ++i)
        {
            const double x = signal.getSample(channel, i);
            ASSERT_TRUE(std::isfinite(x)) << "channel " << channel << " sample " << i;
            peak = std::max(peak, std::abs(x));
            power += x * x;
        }
    const double rmsDecibels =
        juce::Decibels::gainToDecibels(std::sqrt(power / (2.0 * signal.getNumSamples())));
    EXPECT_LT(juce::Decibels::gainToDecibels(peak), 6.0);
    EXPECT_GT(rmsDecibels, -40.0);
    // The voiced presets are level-matched, so that stepping through them does not
    // jump in loudness; the two default presets are every control at its default.
    if (GetParam() >= 2)
    {
        EXPECT_GT(rmsDecibels, -24.0);
        EXPECT_LT(rmsDecibels, -15.0);
    }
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
