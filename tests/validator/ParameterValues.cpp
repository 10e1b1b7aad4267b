/*
 * Snapshots, applies and compares the normalised values of a hosted instance's parameters, indexed
 * in the order getParameters returns them. read and random build a snapshot, and applyTo sets one
 * on an instance. The comparisons and describe turn snapshots into failure text, one line per
 * parameter, through describeDifference. restoredDifferencesFrom judges each parameter by the kind
 * the host sees: a stepped one must land on the stop its saved value rounds to, and a continuous
 * one is allowed the grid tolerance, equal text or the nearest whole number.
 */
#include "ParameterValues.h"

#include <cmath>

namespace
{
// The most a continuous value moves when the plug-in puts it on its own grid (the rack's
// gains run in steps of 0.001, which near silence is up to 0.01 of the travel).
constexpr float gridTolerance = 0.02f;

// Whether the host offers this parameter in steps.
bool isStepped(const juce::AudioProcessorParameter& parameter)
{
    // A stepped parameter needs at least two stops. A continuous one reports the processor's
    // default step count, so any count at or above that default is treated as continuous.
    const auto steps = parameter.getNumSteps();
    return (parameter.isDiscrete() || parameter.isBoolean()) && steps > 1 &&
           steps < juce::AudioProcessor::getDefaultNumParameterSteps();
}

float onItsStop(const juce::AudioProcessorParameter& parameter, float value)
{
    // Rounds to the nearest of getNumSteps evenly spaced stops. isStepped guarantees at least two
    // stops, so last is never zero. With 5 steps, last is 4 and 0.6 becomes round(2.4) / 4 = 0.5.
    const auto last = static_cast<float>(parameter.getNumSteps() - 1);
    return std::round(value * last) / last;
}

// JUCE offers integer parameters to hosts as continuous ones, and its LV2 hosting shows
// them as plain numbers: the plug-in keeps the whole number nearest to what the host set.
bool isTheNearestWholeNumber(const juce::String& restoredText, const juce::String& savedText)
{
    // Both texts must be plain numbers. Then a value saved as 3.6 and restored as 4 passes, since
    // round(3.6) is 4.
    const auto restored = restoredText.getDoubleValue();
    return restoredText.containsOnly("-0123456789.") && savedText.containsOnly("-0123456789.") &&
           restored == std::round(savedText.getDoubleValue());
}

juce::String describeDifference(const juce::AudioProcessorParameter& parameter, float value, float expected)
{
    return parameter.getName(64) + ": " + juce::String(value, 6) + " (" + parameter.getText(value, 64) +
           ") instead of " + juce::String(expected, 6) + " (" + parameter.getText(expected, 64) + ")\n";
}
} // namespace

ParameterValues ParameterValues::read(const juce::AudioProcessor& instance)
{
    ParameterValues result;
    for (const auto* parameter : instance.getParameters())
        result.values.push_back(parameter->getValue());
    return result;
}

// If there is a bypass parameter, it gets 0 with Bypass::off. Otherwise it gets 1 only when
// nextInt(10) is 0, one draw in ten. Every other parameter gets a value in [0, 1).
ParameterValues ParameterValues::random(const juce::AudioProcessor& instance, juce::Random& random,
                                        Bypass bypass)
{
    ParameterValues result;
    for (const auto* parameter : instance.getParameters())
        result.values.push_back(parameter != instance.getBypassParameter()         ? random.nextFloat()
                                : bypass == Bypass::off || random.nextInt(10) != 0 ? 0.0f
                                                                                   : 1.0f);
    return result;
}

void ParameterValues::applyTo(juce::AudioProcessor& instance) const
{
    const auto& parameters = instance.getParameters();
    // Stops at the shorter of the snapshot and the parameter list.
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(parameters.size()); ++i)
        parameters[static_cast<int>(i)]->setValue(values[i]);
}

juce::String ParameterValues::differencesFrom(const ParameterValues& expected,
                                              const juce::AudioProcessor& instance, float tolerance) const
{
    juce::String differences;
    const auto& parameters = instance.getParameters();
    for (size_t i = 0; i < values.size() && i < expected.values.size(); ++i)
    {
        const auto& parameter = *parameters[static_cast<int>(i)];
        if (std::abs(values[i] - expected.values[i]) > tolerance)
            differences << describeDifference(parameter, values[i], expected.values[i]);
    }
    // Pairs are compared only up to the shorter list, so a difference in length is reported here
    // as its own line.
    if (values.size() != expected.values.size())
        differences << values.size() << " parameters instead of " << expected.values.size() << "\n";
    return differences;
}

juce::String ParameterValues::restoredDifferencesFrom(const ParameterValues& saved,
                                                      const juce::AudioProcessor& instance) const
{
    juce::String differences;
    const auto& parameters = instance.getParameters();
    for (size_t i = 0; i < values.size() && i < saved.values.size(); ++i)
    {
        const auto& parameter = *parameters[static_cast<int>(i)];
        const auto restored = values[i];
        // Exactly equal values pass before any rule is applied. Unlike differencesFrom, a
        // difference in length is not listed.
        if (restored == saved.values[i])
            continue;
        if (isStepped(parameter))
        {
            const auto expected = onItsStop(parameter, saved.values[i]);
            if (restored != expected)
                differences << describeDifference(parameter, restored, expected);
        }
        else
        {
            const auto restoredText = parameter.getText(restored, 64);
            const auto savedText = parameter.getText(saved.values[i], 64);
            // A continuous value fails only if all three allowances fail: it moved more than
            // gridTolerance, it shows other text, and it is not the whole number nearest the saved
            // one.
            if (std::abs(restored - saved.values[i]) > gridTolerance && restoredText != savedText &&
                !isTheNearestWholeNumber(restoredText, savedText))
                differences << describeDifference(parameter, restored, saved.values[i]);
        }
    }
    return differences;
}

juce::String ParameterValues::describe(const juce::AudioProcessor& instance) const
{
    juce::String text;
    const auto& parameters = instance.getParameters();
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(parameters.size()); ++i)
    {
        const auto& parameter = *parameters[static_cast<int>(i)];
        text << parameter.getName(64) << ": " << juce::String(values[i], 6) << " ("
             << parameter.getText(values[i], 64) << ")\n";
    }
    return text;
}
