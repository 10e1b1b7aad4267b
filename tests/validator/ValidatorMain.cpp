#include "ValidatorOptions.h"
#include "ValidatorTest.h"
#include "X11HostSetUp.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace
{
// Prints, for every failed check, the command line that repeats it with the same seed.
class RepeatCommandPrinter final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (test.result()->Failed())
            std::cout << "Repeat with: "
                      << ValidatorOptions::current().repeatCommand(juce::String(test.test_suite_name()) +
                                                                   "." + test.name())
                      << std::endl;
    }
};

// The plug-in reads the display when it loads, so the display state is set before anything
// of JUCE starts: headless unless the editor checks were asked for.
void chooseDisplay(bool withDisplay)
{
    const char* display = std::getenv("VENTREX_TEST_DISPLAY");
    if (display == nullptr || *display == 0)
        display = std::getenv("DISPLAY");
    if (withDisplay && display != nullptr && *display != 0)
    {
        setenv("DISPLAY", display, 1);
        X11HostSetUp::run();
    }
    else
    {
        unsetenv("DISPLAY");
    }
    unsetenv("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char** argv)
{
    auto& options = ValidatorOptions::current();
    if (const auto error = options.parse(argc, argv); error.isNotEmpty())
    {
        std::cerr << error << "\n\n" << ValidatorOptions::usage();
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
    {
        std::cerr << "unknown argument " << argv[1] << "\n\n" << ValidatorOptions::usage();
        return 2;
    }

    chooseDisplay(options.withDisplay);
    std::cout << "Validating " << options.bundle.getFullPathName() << " (" << options.format << "), "
              << options.rounds << " round(s), seed " << options.seed << std::endl;

    testing::UnitTest::GetInstance()->listeners().Append(new RepeatCommandPrinter());
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto result = RUN_ALL_TESTS();
    ValidatorTest::releaseHost();
    if (X11HostSetUp::errorCount() > 0)
        std::cout << "X errors passed over: " << X11HostSetUp::errorCount() << std::endl;
    return result;
}
