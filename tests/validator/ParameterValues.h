#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// The normalised values of all of a hosted instance's parameters, as the host sees them.
class ParameterValues
{
public:
    static ParameterValues read(const juce::AudioProcessor& instance);

    enum class Bypass
    {
        nowAndThen,
        off
    };

    // Random values for every parameter; the bypass parameter is switched on only now and
    // then, so that most blocks run the rack, or not at all.
    static ParameterValues random(const juce::AudioProcessor& instance, juce::Random& random,
                                  Bypass bypass = Bypass::nowAndThen);

    // Sets every parameter to these values as host automation does.
    void applyTo(juce::AudioProcessor& instance) const;

    // Lists the parameters whose values differ from the expected ones by more than the
    // tolerance; empty when all match.
    juce::String differencesFrom(const ParameterValues& expected, const juce::AudioProcessor& instance,
                                 float tolerance) const;

    // Lists the parameters that a restore of a state saved with the given values did not
    // bring back. A value may stay as it was; otherwise a stepped parameter must come back
    // exactly on the stop it was saved at, and a continuous one may move by what the
    // plug-in's own grid allows, or show the same text (a stepped control that the host sees
    // as continuous).
    juce::String restoredDifferencesFrom(const ParameterValues& saved,
                                         const juce::AudioProcessor& instance) const;

    // Every parameter's name, value and text, one a line, so that a failure can be set up again.
    juce::String describe(const juce::AudioProcessor& instance) const;

    std::vector<float> values;
};
