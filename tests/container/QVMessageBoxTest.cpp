#include "QVMessageBox.h"
#include "ContainerTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// A plug-in inside a headless host has no display. The test makes that state itself, whatever
// display the caller has: no reachable X server (JUCE reads an empty DISPLAY as ":0") and no
// Wayland, in a process of its own, since a process keeps the display it once connected to.
// There action must succeed and write exactly the expected text to the standard error stream.
void expectWithoutADisplay(const std::function<bool()>& action, const std::string& expectedError)
{
    const ScopedEnvironment noDisplay{{"DISPLAY", ":65535"}, {"WAYLAND_DISPLAY", nullptr}};
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The process ends without tearing JUCE down: the test program's environment owns it.
    EXPECT_EXIT(
        {
            if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr)
            {
                std::cerr << "a display was found";
                std::_Exit(1);
            }
            testing::internal::CaptureStderr();
            const bool succeeded = action();
            const auto written = testing::internal::GetCapturedStderr();
            if (written != expectedError)
            {
                std::cerr << "standard error got: " << written;
                std::_Exit(2);
            }
            std::_Exit(succeeded ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}
} // namespace

// A failure box must not bring a headless host down.
TEST(QVMessageBox, WithoutADisplayTheMessageGoesToStandardError)
{
    expectWithoutADisplay(
        []
        {
            QVMessageBox::show("Unable to save preset", "Unable to save preset to the following location: " +
                                                            QVMessageBox::quoted("/nowhere/x.preset"));
            return true;
        },
        "Unable to save preset: Unable to save preset to the following location: \"/nowhere/x.preset\"\n");
}

// Without a display no one can confirm: what is asked must not be done.
TEST(QVMessageBox, WithoutADisplayAQuestionIsAnsweredNo)
{
    expectWithoutADisplay(
        []
        {
            int answers = 0;
            bool confirmed = true;
            QVMessageBox::ask("Replace preset", "The following preset already exists: \"/a/Lead.preset\"",
                              "Replace",
                              [&](bool answer)
                              {
                                  ++answers;
                                  confirmed = answer;
                              });
            return answers == 1 && !confirmed;
        },
        "Replace preset: The following preset already exists: \"/a/Lead.preset\"\n");
}

// A host may build the plug-in, and with it the preset manager that reports an uncreatable
// preset folder, on a thread of its own.
TEST(QVMessageBox, ABoxAskedForOnAnotherThreadIsShownOnTheMessageThread)
{
    std::vector<std::pair<juce::String, bool>> shown;
    const QVMessageBox::ScopedPresenter presenter(
        [&shown](const juce::String& title, const juce::String&)
        { shown.emplace_back(title, juce::MessageManager::getInstance()->isThisTheMessageThread()); });

    std::thread([] { QVMessageBox::show("Unable to create preset directory", "message"); }).join();
    EXPECT_TRUE(shown.empty()) << "nothing is shown before the message thread runs";
    dispatchMessagesFor(100);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Unable to create preset directory");
    EXPECT_TRUE(shown[0].second);
}
