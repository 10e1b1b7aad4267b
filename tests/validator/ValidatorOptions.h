#pragma once

#include <juce_core/juce_core.h>

// What one run of the validator checks: which format and bundle, how many rounds, the
// random seed, whether the editor may use a display, and which known faults are left
// out until their fix lands.
struct ValidatorOptions
{
    juce::String format = "VST3";
    juce::File bundle;
    int rounds = 1;
    juce::int64 seed = 0;
    bool withDisplay = false;
    juce::StringArray skippedChecks;

    // Reads the validator's own options and removes them from the arguments, so the rest
    // goes to GoogleTest. Returns an error text, empty when every option was understood.
    juce::String parse(int& argc, char** argv);

    bool isSkipped(const juce::String& check) const { return skippedChecks.contains(check); }

    // The command line that repeats a test of this run exactly.
    juce::String repeatCommand(const juce::String& testName) const;

    static juce::String usage();

    // The options of this run, set once by main before any test starts.
    static ValidatorOptions& current();
};
