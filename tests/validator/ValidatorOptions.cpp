/*
 * Turns the command line into the single shared set of options that every check reads through
 * current(). parse consumes the validator's own name=value arguments and moves the rest to the
 * front of argv for GoogleTest. It then checks the format, the round count and the bundle.
 * repeatCommand rebuilds an equivalent command line, seed included, so that a failure can be run
 * again.
 */
#include "ValidatorOptions.h"

namespace
{
// The bundles of this build tree, used unless --plugin names another.
juce::File builtBundle(const juce::String& format)
{
    if (format == "LV2")
        return juce::File(VENTREX_LV2_BUNDLE);
    return juce::File(VENTREX_VST3_BUNDLE);
}

bool readOption(const juce::String& argument, const juce::String& name, juce::String& value)
{
    // An option matches only in the form name=value. The value is everything after the first '=',
    // so --plugin=a=b gives a=b.
    if (!argument.startsWith(name + "="))
        return false;
    value = argument.fromFirstOccurrenceOf("=", false, false);
    return true;
}
} // namespace

juce::String ValidatorOptions::parse(int& argc, char** argv)
{
    // Each run draws a fresh seed unless --seed overrides it. The mask clears the sign bit, so the
    // printed seed is never negative.
    seed = juce::Random::getSystemRandom().nextInt64() & 0x7fffffffffffffffLL;
    juce::String pluginPath;
    // Index 0, the program name, stays in place. Each unrecognised argument moves down into the
    // next kept slot.
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        const auto argument = juce::String::fromUTF8(argv[i]);
        juce::String value;
        if (readOption(argument, "--format", value))
            format = value.toUpperCase();
        else if (readOption(argument, "--plugin", value))
            pluginPath = value;
        else if (readOption(argument, "--rounds", value))
            rounds = value.getIntValue();
        else if (readOption(argument, "--seed", value))
            seed = value.getLargeIntValue();
        else if (readOption(argument, "--skip", value))
            skippedChecks.addTokens(value, ",", {});
        else if (argument == "--with-display")
            withDisplay = true;
        else
            argv[kept++] = argv[i];
    }
    // argc shrinks to the kept arguments, which is why main passes argc on to GoogleTest only
    // after parse.
    argc = kept;
    // Drops the empty names that a value such as a,,b or a bare --skip= leaves behind.
    skippedChecks.removeEmptyStrings();

    if (format != "VST3" && format != "LV2")
        return "unknown format " + format;
    // A non-numeric --rounds reads as 0 and is rejected here.
    if (rounds < 1)
        return "--rounds must be 1 or more";
    bundle = pluginPath.isNotEmpty() ? juce::File::getCurrentWorkingDirectory().getChildFile(pluginPath)
                                     : builtBundle(format);
    if (!bundle.exists())
        return "no plug-in bundle at " + bundle.getFullPathName();
    return {};
}

juce::String ValidatorOptions::repeatCommand(const juce::String& testName) const
{
    auto command = "ventrex_validator --format=" + format + " --plugin=\"" + bundle.getFullPathName() +
                   "\" --rounds=" + juce::String(rounds) + " --seed=" + juce::String(seed);
    if (!skippedChecks.isEmpty())
        command << " --skip=" << skippedChecks.joinIntoString(",");
    if (withDisplay)
        command << " --with-display";
    // The test name goes last as a GoogleTest filter, so only the failed check runs again.
    return command + " --gtest_filter=" + testName;
}

juce::String ValidatorOptions::usage()
{
    return "Validates the built plug-in as a strict host would.\n"
           "  --format=VST3|LV2   the format to load (default VST3)\n"
           "  --plugin=PATH       the bundle to load (default: this build's bundle of the format)\n"
           "  --rounds=N          repeat every check N times with new random values (default 1)\n"
           "  --seed=N            the random seed; printed by every run, so a failure repeats\n"
           "  --with-display      open the editor on the display in VENTREX_TEST_DISPLAY (else DISPLAY);\n"
           "                      without it every check runs headless and the editor checks skip\n"
           "  --skip=CHECK,...    leave out checks of known faults whose fix has not landed:\n"
           "                      blocks-beyond-prepared (blocks larger than prepared; left out\n"
           "                      on LV2 under ThreadSanitizer, where JUCE's wrapper asserts on them)\n"
           "Other arguments go to GoogleTest (--gtest_filter=...).\n";
}

ValidatorOptions& ValidatorOptions::current()
{
    static ValidatorOptions options;
    return options;
}
