#include "FrameFixture.h"
#include "QVSettings.h"

#include <cmath>
#include <limits>

namespace
{
const auto sizeRatio = QVAudioProcessorEditor::sizeRatioKey;

// The settings file is dated this far in the past, so that any write shows, however coarse
// the file system's clock.
const juce::Time longAgo(2001, 0, 1, 12, 0);

struct WindowCase
{
    const char* label;
    juce::var stored; // void: nothing stored
    int width, height;
};
} // namespace

// A ratio from the settings file sets the window's size; one that is no finite positive
// number, or lies outside the window's limits, must not make a window without size or a
// singular scale.
TEST_F(FrameTest, WindowSizeFollowsTheStoredRatioWithinTheLimits)
{
    const std::vector<WindowCase> cases{
        {"none", {}, 840, 264},
        {"0.5", 0.5, 1050, 330},
        {"zero", 0.0, 840, 264},
        {"negative", -1.0, 840, 264},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 840, 264},
        {"infinite", std::numeric_limits<double>::infinity(), 840, 264},
        {"five", 5.0, 1400, 440},
        {"text", "big", 840, 264},
        {"below the limits", 0.1, 525, 165},
    };
    for (const auto& c : cases)
    {
        if (!c.stored.isVoid())
            setSetting(sizeRatio, c.stored);
        auto& window = openEditor();
        EXPECT_EQ(window.getWidth(), c.width) << c.label;
        EXPECT_EQ(window.getHeight(), c.height) << c.label;
        EXPECT_EQ(window.getFrame().getBounds(), juce::Rectangle<int>(0, 0, 2100, 660)) << c.label;
        EXPECT_FALSE(window.getFrame().getTransform().isSingularity()) << c.label;
        EXPECT_TRUE(std::isfinite(static_cast<double>(setting(sizeRatio)))) << c.label;
        closeEditor();
        processor->appProperties.getCommonSettings(true)->removeValue(sizeRatio);
    }
}

TEST_F(FrameTest, UnusableRatiosFallBackOrAreClampedToTheLimits)
{
    auto& window = openEditor();
    const std::vector<std::pair<double, double>> cases{
        {std::numeric_limits<double>::quiet_NaN(), 0.4},
        {-std::numeric_limits<double>::infinity(), 0.4},
        {0.0, 0.4},
        {-0.5, 0.4},
        {0.01, 0.25},
        {0.5, 0.5},
        {10.0, 1400.0 / 2100.0},
    };
    for (const auto& [stored, used] : cases)
        EXPECT_DOUBLE_EQ(window.usableRatio(stored), used) << stored;
}

TEST_F(FrameTest, WindowIsBuiltAroundThePluginEditorAtItsAspectAndLimits)
{
    auto& window = openEditor();
    EXPECT_EQ(window.baseWidth, 2100);
    EXPECT_EQ(window.baseHeight, 660);
    auto* limits = window.getConstrainer();
    ASSERT_NE(limits, nullptr);
    EXPECT_DOUBLE_EQ(limits->getFixedAspectRatio(), 2100.0 / 660.0);
    EXPECT_EQ(limits->getMinimumWidth(), 420);
    EXPECT_EQ(limits->getMinimumHeight(), 165);
    EXPECT_EQ(limits->getMaximumWidth(), 1400);
    EXPECT_EQ(limits->getMaximumHeight(), 440);
    EXPECT_TRUE(window.isResizable());

    // JUCE's resize corner, 18 pixels square at the bottom right, above the frame.
    auto* corner = dynamic_cast<juce::ResizableCornerComponent*>(
        window.getChildComponent(window.getNumChildComponents() - 1));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->getBounds(), juce::Rectangle<int>(840 - 18, 264 - 18, 18, 18));
}

// Only the width decides the scale; the window's width over the base width is what gets stored
// once the size has settled, and the frame keeps laying itself out at the base size.
TEST_F(FrameTest, ResizingStoresTheWidthRatioAndScalesTheFrame)
{
    auto& window = openEditor();
    EXPECT_DOUBLE_EQ(static_cast<double>(setting(sizeRatio)), 0.4);

    window.setSize(1400, 440);
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(QVAudioProcessorEditor::settleMilliseconds));
    EXPECT_DOUBLE_EQ(static_cast<double>(setting(sizeRatio)), 1400.0 / 2100.0);
    EXPECT_EQ(window.getFrame().getBounds(), juce::Rectangle<int>(0, 0, 2100, 660));
    EXPECT_EQ(window.getFrame().getTransform(), juce::AffineTransform::scale(1400.0f / 2100.0f));

    // A host that gives another aspect ratio: the scale follows the width alone.
    window.setSize(1050, 100);
    EXPECT_EQ(window.getFrame().getTransform(), juce::AffineTransform::scale(0.5f));

    // A host that collapses the window leaves the last usable ratio stored.
    window.setSize(0, 0);
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(QVAudioProcessorEditor::settleMilliseconds));
    EXPECT_DOUBLE_EQ(static_cast<double>(setting(sizeRatio)), 0.5);
    EXPECT_FALSE(window.getFrame().getTransform().isSingularity());
}

// A corner drag resizes the window dozens of times in a row; the settings file is read and
// written once, when the size has settled, not at every step on the message thread.
TEST_F(FrameTest, ADragStoresItsLastRatioOnceTheSizeSettles)
{
    auto& window = openEditor();
    const auto file = QVSettings::getFile(processor->appProperties);
    ASSERT_TRUE(file.setLastModificationTime(longAgo));

    for (int width = 840; width <= 1260; width += 14)
    {
        window.setSize(width, width * 660 / 2100);
        EXPECT_EQ(file.getLastModificationTime(), longAgo) << width;
    }
    EXPECT_EQ(window.getFrame().getTransform(), juce::AffineTransform::scale(1260.0f / 2100.0f));

    ASSERT_TRUE(dispatchMessagesUntilTimerFires(QVAudioProcessorEditor::settleMilliseconds));
    EXPECT_DOUBLE_EQ(static_cast<double>(setting(sizeRatio)), 1260.0 / 2100.0);

    // Settled, the window has nothing more to write.
    ASSERT_TRUE(file.setLastModificationTime(longAgo));
    ASSERT_TRUE(dispatchMessagesUntilTimerFires(2 * QVAudioProcessorEditor::settleMilliseconds));
    EXPECT_EQ(file.getLastModificationTime(), longAgo);
}

// The window's own size at opening is no change to store; a ratio it could not use is
// replaced at once. A size not settled yet when the window closes is stored as it closes.
TEST_F(FrameTest, OpeningStoresOnlyARatioItCouldNotUseAndClosingStoresWhatIsPending)
{
    setSetting(sizeRatio, static_cast<double>(1260.0f / 2100.0f));
    const auto file = QVSettings::getFile(processor->appProperties);
    ASSERT_TRUE(file.setLastModificationTime(longAgo));
    openEditor();
    EXPECT_EQ(file.getLastModificationTime(), longAgo);

    editor->setSize(630, 198);
    closeEditor();
    EXPECT_DOUBLE_EQ(static_cast<double>(setting(sizeRatio)), 630.0 / 2100.0);

    setSetting(sizeRatio, 9.0);
    openEditor();
    EXPECT_DOUBLE_EQ(static_cast<double>(setting(sizeRatio)), 1400.0 / 2100.0);
}

TEST_F(FrameTest, AReopenedWindowHasTheSizeOfTheLastResize)
{
    openEditor().setSize(1400, 440);
    closeEditor();
    EXPECT_EQ(openEditor().getWidth(), 1400);
    EXPECT_EQ(editor->getHeight(), 440);
    editor->setSize(630, 198);
    closeEditor();

    // A processor made later starts from the settings file.
    processor.reset();
    processor = std::make_unique<PluginProcessor>();
    EXPECT_EQ(openEditor().getWidth(), 630);
}

namespace
{
// The height the resize corner gives a window of the given width: it keeps the base's aspect.
int heightAt(int width)
{
    return juce::roundToInt(width * 660.0 / 2100.0);
}

// Widths the corner can give, from the smallest to the largest; among them widths whose ratio,
// stored in single precision and truncated back, reopened a pixel narrower at each opening.
const int leftWidths[]{525, 526, 839, 840, 1085, 1086, 1087, 1088, 1145, 1399, 1400};
} // namespace

// A window reopens at the size it was left at, however often it opens, and opening it writes
// nothing back.
TEST_F(FrameTest, AWindowReopensAtTheSizeItWasLeftAt)
{
    const auto file = QVSettings::getFile(processor->appProperties);
    for (const auto width : leftWidths)
    {
        openEditor().setSize(width, heightAt(width));
        closeEditor();
        for (int opening = 1; opening <= 3; ++opening)
        {
            ASSERT_TRUE(file.setLastModificationTime(longAgo));
            openEditor();
            EXPECT_EQ(editor->getWidth(), width) << "opening " << opening;
            EXPECT_EQ(editor->getHeight(), heightAt(width)) << width << " wide, opening " << opening;
            closeEditor();
            EXPECT_EQ(file.getLastModificationTime(), longAgo) << width << " wide, opening " << opening;
        }
    }
}

// Settings files keep the ratios that earlier versions stored in single precision, a hair off
// the width over the base width: each still opens the window at the width it was stored for.
TEST_F(FrameTest, RatiosStoredInSinglePrecisionOpenAtTheirWidth)
{
    for (const auto width : leftWidths)
    {
        setSetting(sizeRatio, static_cast<double>(static_cast<float>(width) / 2100.0f));
        openEditor();
        EXPECT_EQ(editor->getWidth(), width);
        EXPECT_EQ(editor->getHeight(), heightAt(width)) << width << " wide";
        closeEditor();
    }
}
