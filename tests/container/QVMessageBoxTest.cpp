#include "QVMessageBox.h"

#include <gtest/gtest.h>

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
