#include "QVSettings.h"

#include <gtest/gtest.h>

#include <thread>

// Hosts destroy the processor, and with it the settings, on threads of their own. Our own
// writer saves every change at once, so nothing may be left waiting on JUCE's save timer: a
// timer still running when a host thread destroys it races with the timer thread (JUCE
// asserts on it in a debug build).
TEST(QVSettingsThreads, AWrittenSettingLeavesNoTimerForAHostThreadToDestroy)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    auto properties = std::make_unique<juce::ApplicationProperties>();
    properties->setStorageParameters(QVSettings::createOptions(folder.getFile()));
    ASSERT_TRUE(QVSettings::setAndSave(*properties, "sizeRatio", 0.5));

    std::thread([&properties] { properties.reset(); }).join();

    juce::ApplicationProperties reread;
    reread.setStorageParameters(QVSettings::createOptions(folder.getFile()));
    EXPECT_EQ(QVSettings::reloaded(reread)->getDoubleValue("sizeRatio"), 0.5);
    folder.getFile().deleteRecursively();
}
