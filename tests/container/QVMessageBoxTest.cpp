#include "QVMessageBox.h"
#include "ContainerTestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// These tests run without a display, as a plug-in does inside a headless host: a failure
// box must not bring the host down there.
TEST(QVMessageBox, WithoutADisplayTheMessageGoesToStandardError)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    ASSERT_EQ(juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), nullptr)
        << "this test needs to run without a display";

    testing::internal::CaptureStderr();
    QVMessageBox::show("Unable to save preset", "Unable to save preset to the following location: " +
                                                    QVMessageBox::quoted("/nowhere/x.preset"));
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "Unable to save preset: Unable to save preset to the following location: \"/nowhere/x.preset\"\n");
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
