/*
 * Pins the processor's parameter list: the ids, names, types, ranges, defaults and order of all 61
 * parameters, the positions hosts and inserts use, and the text shown for chosen values. The table
 * holds 34 rows for channel 1 and the shared parameters. positionOf and a per-block offset place
 * these rows and their 27 channel-2 twins, whose id and name are derived by changing the digit.
 * Defaults are compared as float bit patterns, so a difference in the last bit fails.
 */
#include "PluginProcessor.h"
#include "VentrexParameterLayout.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
// Each kind selects the set of range and type checks that expectKind applies.
enum class Kind
{
    gain,
    bipolar,
    unipolar,
    toggle,
    selector,
    unit
};

struct Expected
{
    const char* id;
    const char* name;
    Kind kind;
    std::uint32_t defaultBits;
};

constexpr std::uint32_t zero = 0x00000000u;
// IEEE single-precision bit patterns of 1.0f and 2.0f, so these rows compare against the exact
// default.
constexpr std::uint32_t one = 0x3F800000u;
constexpr std::uint32_t two = 0x40000000u;

// Channel 2 is checked against the same rows with the digit changed.
const Expected channelOneAndShared[] = {
    {"input", "Rack In", Kind::gain, one},
    {"output", "Rack Out", Kind::gain, one},
    {"preamp1", "KRX-1 1: Pre-Amp", Kind::bipolar, 0xBCC72B1Eu},
    {"buzz1", "KRX-1 1: Buzz", Kind::bipolar, zero},
    {"punch1", "KRX-1 1: Punch", Kind::bipolar, zero},
    {"crunch1", "KRX-1 1: Crunch", Kind::unipolar, zero},
    {"drive1", "KRX-1 1: Drive", Kind::unipolar, zero},
    {"low1", "KRX-1 1: Low", Kind::bipolar, zero},
    {"high1", "KRX-1 1: High", Kind::bipolar, zero},
    {"level1", "KRX-1 1: Level", Kind::unipolar, one},
    {"mix1", "KRX-1 1: Mix", Kind::unipolar, one},
    {"phase1", "KRX-1 1: Phase", Kind::toggle, zero},
    {"bypass1", "KRX-1 1: Unit ON/Unit OFF", Kind::toggle, one},
    {"sideSelector1", "Ostrine 1: Tone Selector", Kind::selector, one},
    {"presenceDrive1", "Ostrine 1: Presence Drive", Kind::unipolar, 0x3E06A8BEu},
    {"amplifierDrive1", "Ostrine 1: Amplifier Drive", Kind::unipolar, 0x3E353EA4u},
    {"midBoostI1", "Ostrine 1: Mid-Boost I", Kind::toggle, one},
    {"midBoostII1", "Ostrine 1: Mid-Boost II", Kind::toggle, one},
    {"lowDrive1", "Ostrine 1: Low Drive", Kind::toggle, one},
    {"cleanAmp1", "Ostrine 1: Clean Amp", Kind::toggle, zero},
    {"brightSwitch1", "Ostrine 1: Bright Switch", Kind::toggle, zero},
    {"vintageTube1", "Ostrine 1: Vintage Tubes", Kind::toggle, zero},
    {"speakerEdge1", "Ostrine 1: Speaker Edge", Kind::toggle, one},
    {"closeMiking1", "Ostrine 1: Close Miking", Kind::toggle, zero},
    {"highOstrine1", "Ostrine 1: High Cut", Kind::unipolar, one},
    {"output1", "Ostrine 1: Output Trim", Kind::unipolar, 0x3F083127u},
    {"mixOstrine1", "Ostrine 1: Mix", Kind::unipolar, one},
    {"phaseOstrine1", "Ostrine 1: Phase", Kind::toggle, zero},
    {"bypassOstrine1", "Ostrine 1: Unit ON/Unit OFF", Kind::toggle, one},
    {"amp1", "Channel 1 Unit Selection", Kind::unit, one},
    {"amp2", "Channel 2 Unit Selection", Kind::unit, one},
    {"midSide", "LR/MS Processing", Kind::toggle, zero},
    {"ampLink", "Link Parameters", Kind::toggle, one},
    {"bypass", "Bypass", Kind::toggle, zero},
};

// Position of each row in the host's list; the channel-2 twins follow each channel-1 block.
int positionOf(int row)
{
    // Rows 0–12 (the two rack gains and the channel-1 KRX-1 block) keep their index. Rows 13–28
    // move past the 11 channel-2 KRX-1 twins to 24–39. Rows 29–33 move past the 16 channel-2
    // Ostrine twins to 56–60. For example, row 13 (sideSelector1) lands at 24.
    if (row < 13)
        return row;
    if (row < 29)
        return row + 11;
    return row + 27;
}

class ParameterLayoutTest : public testing::Test
{
protected:
    PluginProcessor processor;
    // This is declared after processor, so it is initialised after the processor it refers to.
    const juce::Array<juce::AudioProcessorParameter*>& parameters = processor.getParameters();

    const juce::RangedAudioParameter& at(int position) const
    {
        // Every parameter is expected to be a RangedAudioParameter, since the layout builds only
        // float, bool, int and choice parameters.
        return *dynamic_cast<juce::RangedAudioParameter*>(parameters[position]);
    }
};

void expectKind(const juce::RangedAudioParameter& parameter, Kind kind)
{
    const auto& range = parameter.getNormalisableRange();
    const auto unipolarInterval = std::bit_cast<float>(0x233877AAu);
    switch (kind)
    {
    case Kind::gain:
        ASSERT_NE(dynamic_cast<const juce::AudioParameterFloat*>(&parameter), nullptr);
        EXPECT_EQ(range.start, 0.0f);
        // The top of the range is 10^0.6 ≈ 3.981, the gain that the text test shows as "12.0 dB".
        EXPECT_EQ(range.end, static_cast<float>(std::pow(10.0f, 0.6f)));
        EXPECT_EQ(range.interval, 0.001f);
        EXPECT_NEAR(range.skew, 0.5017167f, 1e-6f);
        EXPECT_FALSE(range.symmetricSkew);
        break;
    case Kind::bipolar:
    case Kind::unipolar:
        ASSERT_NE(dynamic_cast<const juce::AudioParameterFloat*>(&parameter), nullptr);
        EXPECT_EQ(range.start, kind == Kind::bipolar ? -1.0f : 0.0f);
        EXPECT_EQ(range.end, 1.0f);
        // The step is compared as bits, so a step that differs only in its last bits fails.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(range.interval),
                  std::bit_cast<std::uint32_t>(unipolarInterval));
        EXPECT_EQ(range.skew, 1.0f);
        break;
    case Kind::toggle:
        // Toggles are checked only for their type; their range is fixed to 0..1.
        EXPECT_NE(dynamic_cast<const juce::AudioParameterBool*>(&parameter), nullptr);
        break;
    case Kind::selector:
        ASSERT_NE(dynamic_cast<const juce::AudioParameterInt*>(&parameter), nullptr);
        EXPECT_EQ(range.start, 0.0f);
        // Three positions, 0 to 2, which the text test shows as Bass, Normal and Lead.
        EXPECT_EQ(range.end, 2.0f);
        break;
    case Kind::unit:
        ASSERT_NE(dynamic_cast<const juce::AudioParameterChoice*>(&parameter), nullptr);
        EXPECT_EQ(dynamic_cast<const juce::AudioParameterChoice&>(parameter).choices,
                  juce::StringArray({"KRX1", "Ostrine"}));
        break;
    }
}

// The raw value a new instance holds, which is the default as the layout gave it.
float rawValueOf(const juce::RangedAudioParameter& parameter)
{
    // The casts are tried from most to least common; anything left is taken as a choice, whose
    // index is the raw value. A true toggle returns 1.0f, whose bits match `one`.
    if (const auto* real = dynamic_cast<const juce::AudioParameterFloat*>(&parameter))
        return real->get();
    if (const auto* toggle = dynamic_cast<const juce::AudioParameterBool*>(&parameter))
        return toggle->get() ? 1.0f : 0.0f;
    if (const auto* integer = dynamic_cast<const juce::AudioParameterInt*>(&parameter))
        return static_cast<float>(integer->get());
    return static_cast<float>(dynamic_cast<const juce::AudioParameterChoice&>(parameter).getIndex());
}

void expectRow(const juce::RangedAudioParameter& parameter, const juce::String& id, const juce::String& name,
               const Expected& row)
{
    SCOPED_TRACE(id.toStdString());
    EXPECT_EQ(parameter.getParameterID(), id);
    // A length of 100 leaves even the longest names untruncated.
    EXPECT_EQ(parameter.getName(100), name);
    EXPECT_EQ(parameter.getVersionHint(), 0x10001);
    EXPECT_EQ(parameter.getLabel(), "");
    EXPECT_TRUE(parameter.isAutomatable());
    EXPECT_FALSE(parameter.isMetaParameter());
    const auto defaultRaw = rawValueOf(parameter);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(defaultRaw), row.defaultBits)
        << "default " << defaultRaw << " instead of " << std::bit_cast<float>(row.defaultBits);
    expectKind(parameter, row.kind);
}
} // namespace

TEST_F(ParameterLayoutTest, SixtyOneParametersInTheirFixedOrder)
{
    // Asserting the count first keeps the positions used below within the list.
    ASSERT_EQ(parameters.size(), VentrexParameterLayout::numParameters);
    for (int row = 0; row < static_cast<int>(std::size(channelOneAndShared)); ++row)
    {
        const auto& expected = channelOneAndShared[row];
        expectRow(at(positionOf(row)), expected.id, expected.name, expected);

        // Only rows 2–28 have a twin. KRX-1 twins sit 11 positions later (preamp1 at 2, preamp2 at
        // 13) and Ostrine twins 16 later (sideSelector1 at 24, sideSelector2 at 40). The gains and
        // rows 29–33 have none.
        const auto twinPosition = row >= 2 && row < 29 ? positionOf(row) + (row < 13 ? 11 : 16) : -1;
        if (twinPosition >= 0)
            expectRow(at(twinPosition), juce::String(expected.id).dropLastCharacters(1) + "2",
                      juce::String(expected.name).replace(" 1: ", " 2: "), expected);
    }
}

TEST_F(ParameterLayoutTest, PositionsTheInsertsAndTheHostRelyOn)
{
    EXPECT_EQ(at(56).getParameterID(), "amp1");
    EXPECT_EQ(at(57).getParameterID(), "amp2");
    EXPECT_EQ(at(60).getParameterID(), "bypass");
    // The bypass parameter must be the very object at the last position, not merely share its id.
    EXPECT_EQ(processor.getBypassParameter(), parameters[60]);
}

TEST_F(ParameterLayoutTest, DefaultsAreTheValuesOfANewInstance)
{
    for (auto* parameter : parameters)
    {
        const auto& ranged = *dynamic_cast<juce::RangedAudioParameter*>(parameter);
        SCOPED_TRACE(ranged.getParameterID().toStdString());
        // getValue and getDefaultValue are both normalised, so this holds for every kind of
        // parameter.
        EXPECT_EQ(ranged.getValue(), ranged.getDefaultValue());
    }
}

TEST_F(ParameterLayoutTest, GainMiddleOfTheKnobIsUnity)
{
    const auto& gain = at(0);
    // With skew s ≈ 0.5017, half-way maps to 3.981 × 0.5^(1/s) ≈ 3.981 × 0.2513 ≈ 1.0004, within
    // the tolerance.
    EXPECT_NEAR(gain.convertFrom0to1(0.5f), 1.0f, 1e-3f);
}

struct TextCase
{
    const char* id;
    // The value in the parameter's own units; the test converts it to 0..1 before asking for text.
    float raw;
    const char* text;
};

class ParameterTextTest : public ParameterLayoutTest, public testing::WithParamInterface<TextCase>
{
};

TEST_P(ParameterTextTest, ShowsTheValueAsText)
{
    const auto& [id, raw, text] = GetParam();
    auto* parameter = processor.valueTreeState->getParameter(id);
    EXPECT_EQ(parameter->getText(parameter->convertTo0to1(raw), 100), text);
}

// 0.998 is 20·log10 ≈ −0.017 dB, which shows as "-0.0 dB" with its sign kept. 0.002 is about
// −53.98 dB, so "-54.0 dB". Zero gain shows as "-Inf dB".
INSTANTIATE_TEST_SUITE_P(
    Texts, ParameterTextTest,
    testing::Values(TextCase{"input", 1.0f, "0.0 dB"}, TextCase{"input", std::pow(10.0f, 0.6f), "12.0 dB"},
                    TextCase{"input", 0.0f, "-Inf dB"}, TextCase{"input", 0.998f, "-0.0 dB"},
                    TextCase{"output", 2.0f, "6.0 dB"}, TextCase{"output", 0.5f, "-6.0 dB"},
                    TextCase{"output", 0.002f, "-54.0 dB"}, TextCase{"sideSelector1", 0.0f, "Bass"},
                    TextCase{"sideSelector1", 1.0f, "Normal"}, TextCase{"sideSelector2", 2.0f, "Lead"},
                    TextCase{"midSide", 0.0f, "Left/Right"}, TextCase{"midSide", 1.0f, "Mid/Side"},
                    TextCase{"amp1", 0.0f, "KRX1"}, TextCase{"amp2", 1.0f, "Ostrine"},
                    TextCase{"bypass", 1.0f, "On"}));

TEST(GainTextTest, NoGainTextCarriesAPlusSign)
{
    // The loop steps past the gain range's top of about 3.981. Every gain above 1 has a positive
    // dB value, for example 2.0 gives 6.0 dB, and none of these may show a plus sign.
    for (float gain = 0.0f; gain <= 4.0f; gain += 0.01f)
        EXPECT_FALSE(VentrexParameterLayout::gainText(gain).startsWith("+")) << gain;
}

TEST(GainTextTest, SelectorTextClampsOutOfRangeValues)
{
    // Values below 0 show as the first text and values above 2 as the last.
    EXPECT_EQ(VentrexParameterLayout::toneSelectorText(-3), "Bass");
    EXPECT_EQ(VentrexParameterLayout::toneSelectorText(7), "Lead");
}
