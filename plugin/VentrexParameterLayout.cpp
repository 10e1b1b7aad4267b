/*
 * Builds the rack's parameter list in its fixed order: the two rack gains, then eleven KRX-1 and
 * sixteen Ostrine parameters for channel 1 and for channel 2, then the two unit selections, the
 * stereo mode, the link switch and the global bypass. Every ID carries the same version hint, and
 * three text functions give the display strings for the gains, the tone selector and the stereo
 * mode.
 */
#include "VentrexParameterLayout.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using FloatAttributes = juce::AudioParameterFloatAttributes;
using BoolAttributes = juce::AudioParameterBoolAttributes;
using IntAttributes = juce::AudioParameterIntAttributes;
using ChoiceAttributes = juce::AudioParameterChoiceAttributes;

// Values stored by earlier versions are exact single-precision numbers; their bit patterns
// keep the defaults identical across compilers.
float fromBits(std::uint32_t bits)
{
    // The bit pattern becomes the float as it stands, with no decimal-to-binary rounding in
    // between.
    return std::bit_cast<float>(bits);
}

juce::NormalisableRange<float> gainRange()
{
    // The range ends near 3.98, that is 20 × 0.6 = +12 dB, and the skew solves (1 / end)^skew =
    // 0.5, about 0.50, so unity gain sits at the middle of the control.
    const auto end = static_cast<float>(std::pow(10.0f, 0.6f));
    const auto skew = static_cast<float>(std::log(0.5) / std::log(1.0 / end));
    return {0.0f, end, 0.001f, skew, false};
}

juce::NormalisableRange<float> bipolarRange()
{
    // Linear from -1 to 1; the step comes from a fixed bit pattern, like several defaults.
    return {-1.0f, 1.0f, fromBits(0x233877AAu), 1.0f, false};
}

juce::NormalisableRange<float> unipolarRange()
{
    return {0.0f, 1.0f, fromBits(0x233877AAu), 1.0f, false};
}

juce::ParameterID idOf(const juce::String& id)
{
    return {id, VentrexParameterLayout::versionHint};
}

void addFloat(Layout& layout, const juce::String& id, const juce::String& name,
              juce::NormalisableRange<float> range, float defaultValue, FloatAttributes attributes = {})
{
    layout.add(std::make_unique<juce::AudioParameterFloat>(idOf(id), name, range, defaultValue, attributes));
}

void addBool(Layout& layout, const juce::String& id, const juce::String& name, bool defaultValue,
             BoolAttributes attributes = {})
{
    layout.add(std::make_unique<juce::AudioParameterBool>(idOf(id), name, defaultValue, attributes));
}

void addGain(Layout& layout, const juce::String& id, const juce::String& name)
{
    // The default of 1 is unity gain, shown as 0.0 dB through gainText.
    addFloat(layout, id, name, gainRange(), 1.0f,
             FloatAttributes().withStringFromValueFunction(
                 [](float value, int) { return VentrexParameterLayout::gainText(value); }));
}

void addKrx1Channel(Layout& layout, const juce::String& digit)
{
    // For example, digit "1" and "Pre-Amp" give "KRX-1 1: Pre-Amp".
    const auto name = [&](const char* control) { return "KRX-1 " + digit + ": " + control; };
    addFloat(layout, "preamp" + digit, name("Pre-Amp"), bipolarRange(), fromBits(0xBCC72B1Eu));
    addFloat(layout, "buzz" + digit, name("Buzz"), bipolarRange(), 0.0f);
    addFloat(layout, "punch" + digit, name("Punch"), bipolarRange(), 0.0f);
    addFloat(layout, "crunch" + digit, name("Crunch"), unipolarRange(), 0.0f);
    addFloat(layout, "drive" + digit, name("Drive"), unipolarRange(), 0.0f);
    addFloat(layout, "low" + digit, name("Low"), bipolarRange(), 0.0f);
    addFloat(layout, "high" + digit, name("High"), bipolarRange(), 0.0f);
    addFloat(layout, "level" + digit, name("Level"), unipolarRange(), 1.0f);
    addFloat(layout, "mix" + digit, name("Mix"), unipolarRange(), 1.0f);
    addBool(layout, "phase" + digit, name("Phase"), false);
    // Despite its ID, true means the unit is on: the routing lets the unit sound only while this
    // reads nonzero and KRX1 is selected. It is apart from the global "bypass" added last.
    addBool(layout, "bypass" + digit, name("Unit ON/Unit OFF"), true);
}

void addOstrineChannel(Layout& layout, const juce::String& digit)
{
    const auto name = [&](const char* control) { return "Ostrine " + digit + ": " + control; };
    // Runs from 0 to 2 with a default of 1, shown as Bass, Normal and Lead; the routing hands the
    // unit 2 minus this value.
    layout.add(std::make_unique<juce::AudioParameterInt>(
        idOf("sideSelector" + digit), name("Tone Selector"), 0, 2, 1,
        IntAttributes().withStringFromValueFunction(
            [](int value, int) { return VentrexParameterLayout::toneSelectorText(value); })));
    addFloat(layout, "presenceDrive" + digit, name("Presence Drive"), unipolarRange(), fromBits(0x3E06A8BEu));
    addFloat(layout, "amplifierDrive" + digit, name("Amplifier Drive"), unipolarRange(),
             fromBits(0x3E353EA4u));
    addBool(layout, "midBoostI" + digit, name("Mid-Boost I"), true);
    addBool(layout, "midBoostII" + digit, name("Mid-Boost II"), true);
    addBool(layout, "lowDrive" + digit, name("Low Drive"), true);
    addBool(layout, "cleanAmp" + digit, name("Clean Amp"), false);
    addBool(layout, "brightSwitch" + digit, name("Bright Switch"), false);
    addBool(layout, "vintageTube" + digit, name("Vintage Tubes"), false);
    addBool(layout, "speakerEdge" + digit, name("Speaker Edge"), true);
    addBool(layout, "closeMiking" + digit, name("Close Miking"), false);
    addFloat(layout, "highOstrine" + digit, name("High Cut"), unipolarRange(), 1.0f);
    addFloat(layout, "output" + digit, name("Output Trim"), unipolarRange(), fromBits(0x3F083127u));
    addFloat(layout, "mixOstrine" + digit, name("Mix"), unipolarRange(), 1.0f);
    addBool(layout, "phaseOstrine" + digit, name("Phase"), false);
    addBool(layout, "bypassOstrine" + digit, name("Unit ON/Unit OFF"), true);
}

void addUnitSelection(Layout& layout, const juce::String& id, const juce::String& name)
{
    // Default index 1 selects Ostrine; the routing treats index 0 as KRX-1.
    layout.add(std::make_unique<juce::AudioParameterChoice>(idOf(id), name,
                                                            juce::StringArray{"KRX1", "Ostrine"}, 1));
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout VentrexParameterLayout::create()
{
    Layout layout;
    addGain(layout, "input", "Rack In");
    addGain(layout, "output", "Rack Out");
    addKrx1Channel(layout, "1");
    addKrx1Channel(layout, "2");
    addOstrineChannel(layout, "1");
    addOstrineChannel(layout, "2");
    addUnitSelection(layout, "amp1", "Channel 1 Unit Selection");
    addUnitSelection(layout, "amp2", "Channel 2 Unit Selection");
    addBool(layout, "midSide", "LR/MS Processing", false,
            BoolAttributes().withStringFromValueFunction(
                [](bool value, int) { return VentrexParameterLayout::stereoModeText(value); }));
    addBool(layout, "ampLink", "Link Parameters", true);
    // Must stay last: the processor offers the last parameter to hosts as their bypass, except
    // under LV2.
    addBool(layout, "bypass", "Bypass", false);
    return layout;
}

juce::String VentrexParameterLayout::gainText(float gain)
{
    // A gain of 0 or below gives -100 dB; 1 gives "0.0 dB", and about 3.98 gives "12.0 dB" once
    // the plus sign is removed. Anything at or below -60 dB reads as -Inf.
    const auto decibels = juce::jmax(-100.0f, gain > 0.0f ? 20.0f * std::log10(gain) : -100.0f);
    return juce::Decibels::toString(decibels, 1, -60.0f, true, "-Inf").removeCharacters("+");
}

juce::String VentrexParameterLayout::toneSelectorText(int value)
{
    static const char* const names[]{"Bass", "Normal", "Lead"};
    // Clamped so that an out-of-range value still names the nearest end; for example, 5 gives
    // Lead.
    return names[juce::jlimit(0, 2, value)];
}

juce::String VentrexParameterLayout::stereoModeText(bool midSide)
{
    return midSide ? "Mid/Side" : "Left/Right";
}
