/*
 * Exercises the frame's logo menu, the update notice, the help-text status line, the logo fade and
 * popup styling. Tests drive the menu with synthetic mouse events from pressRow, change
 * processor->updateStatus or the notification setting, and call settle so queued messages reach
 * the components before checking. The fixture captures opened pages in openedPages and message
 * boxes in boxes. The Manual test instead puts the real browser opener back in. Rows are 84 pixels
 * tall from y 30, so y 40 hits the update item, 120 the Manual and 200 About.
 */
#include "ChildProcesses.h"
#include "FrameFixture.h"
#include "SyntheticMouseEvent.h"

#include "QVButtonWidget.h"
#include "QVSettings.h"
#include "QVSliderWidget.h"

#include <cmath>

namespace
{
// Mimics a click on a row: the move sets the hovered row, then the menu and its global listener
// each receive the same press. x = 100 lies inside every row.
void pressRow(QVMenu& menu, int y, juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
{
    const auto event = syntheticMouseEvent(menu, {100.0f, static_cast<float>(y)}, modifiers);
    menu.mouseMove(event);
    menu.mouseDown(event);
    menu.globalListener->mouseDown(event);
}
} // namespace

TEST_F(FrameTest, UpdateItemFollowsEveryUpdateStatus)
{
    auto& menu = *openEditor().getFrame().menu;
    struct Case
    {
        juce::var status;
        const char* text;
        bool enabled;
        bool notificationIcon;
    };
    // Any status other than 2 or 1, including void and 7, reads as a network failure. Status 2
    // appears twice to show that the item returns to its enabled form after a change.
    const std::vector<Case> cases{
        {2, "Update now!", true, true},       {1, "Up to date!", false, false},
        {0, "Network failed", false, false},  {2, "Update now!", true, true},
        {{}, "Network failed", false, false}, {7, "Network failed", false, false},
    };
    for (const auto& c : cases)
    {
        processor->updateStatus = c.status;
        settle();
        // Item 0 is always the update entry; its image is 96 wide when it carries the notification
        // icon and 90 otherwise.
        const auto& update = menu.items[0];
        EXPECT_EQ(update.text, c.text) << c.text;
        EXPECT_EQ(update.enabled, c.enabled) << c.text;
        EXPECT_EQ(update.image.getWidth(), c.notificationIcon ? 96 : 90) << c.text;
    }
    EXPECT_EQ(menu.items[1].text, "Manual");
    EXPECT_EQ(menu.items[2].text, "About");
    EXPECT_TRUE(menu.items[1].enabled && menu.items[2].enabled);
}

TEST_F(FrameTest, MenuRowsAreHitByHeightOverTheWholeWidth)
{
    auto& menu = *openEditor().getFrame().menu;
    // Rows are 84 high starting at y 30, so the row is (y − 30) / 84 and 113 gives 0 while 114
    // gives 1. Above 30 there is no row; 282 = 30 + 3 × 84 still maps to index 3, while 283 maps
    // to -1.
    const std::vector<std::pair<int, int>> cases{{0, -1},  {29, -1}, {30, 0},  {113, 0}, {114, 1},
                                                 {197, 1}, {198, 2}, {281, 2}, {282, 3}, {283, -1}};
    for (const auto& [y, row] : cases)
        EXPECT_EQ(menu.getRowAt(y), row) << y;

    // Each cell is 42 high and centred in its 84-high row (30 + 21 = 51), running across x from 43
    // to 324.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(menu.getCellBounds(index), juce::Rectangle<int>(43, 51 + 84 * index, 281, 42)) << index;

    // Moving within a row repaints nothing, into another row once.
    RepaintCounter repaints(menu);
    menu.setVisible(true);
    // Reset after showing, so only repaints caused by hover changes are counted.
    repaints.count = 0;
    menu.mouseMove(syntheticMouseEvent(menu, {10.0f, 40.0f}));
    const auto afterFirst = repaints.count;
    // y 40 and y 100 both fall in row 0, so this move repaints nothing; y 130 is in row 1.
    menu.mouseMove(syntheticMouseEvent(menu, {300.0f, 100.0f}));
    EXPECT_EQ(repaints.count, afterFirst);
    menu.mouseMove(syntheticMouseEvent(menu, {300.0f, 130.0f}));
    EXPECT_EQ(repaints.count, afterFirst + 1);
    EXPECT_EQ(menu.getHoveredIndex(), 1);
    // Leaving the menu clears the hover, whatever row was last under the mouse.
    menu.mouseExit(syntheticMouseEvent(menu, {300.0f, 400.0f}));
    EXPECT_EQ(menu.getHoveredIndex(), -1);
}

TEST_F(FrameTest, LogoOpensTheMenuAndTheNextPressAnywhereClosesIt)
{
    auto& bands = openEditor().getFrame();
    // triggerClick posts the click, so the menu appears only after settle.
    bands.header.logo->triggerClick();
    settle();
    auto& menu = *bands.menu;
    ASSERT_TRUE(menu.isVisible());
    // After opening, the listener is not set to skip a press, so the very next press closes the
    // menu.
    EXPECT_FALSE(menu.globalListener->ignoreNext);

    // A press outside the menu only closes it.
    menu.globalListener->mouseDown(syntheticMouseEvent(bands, {1000.0f, 300.0f}));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(bands.aboutModal->isVisible());

    // A press on a row runs the row's action, then closes the menu.
    bands.showMenu();
    pressRow(menu, 200);
    EXPECT_TRUE(bands.aboutModal->isVisible());
    EXPECT_FALSE(menu.isVisible());

    bands.showMenu();
    pressRow(menu, 120);
    // The fixture records the page instead of launching a browser.
    ASSERT_EQ(openedPages.size(), 1u);
    EXPECT_EQ(openedPages[0].toString(false), "https://www.quovane.com/manuals/VentrexRack");
    EXPECT_FALSE(menu.isVisible());
}

// With no browser to open, the Manual says so with the page's address, and leaves no process
// behind in the host.
TEST_F(FrameTest, ManualWithoutABrowserSaysSoAndLeavesNoChild)
{
    // An empty folder as PATH leaves no program that could open a page. The scoped seam restores
    // the real opener for this test only.
    const TemporaryDataFolder noOpeners;
    const ScopedEnvironment path({{"PATH", noOpeners.get().getFullPathName().toRawUTF8()}});
    const QVSeam<void(const juce::URL&)>::Scoped systemBrowser(QVBrowser::opener(),
                                                               QVBrowser::openInDefaultBrowser);
    auto& bands = openEditor().getFrame();
    bands.showMenu();
    pressRow(*bands.menu, 120);

    // The failure is reported through the message queue, so messages are pumped until the fixture
    // has captured a box.
    ASSERT_TRUE(dispatchMessagesUntil([this] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes[0].title, "Unable to open browser");
    EXPECT_EQ(boxes.boxes[0].message, "No browser could be opened for the following address: "
                                      "\"https://www.quovane.com/manuals/VentrexRack\" - please open it "
                                      "in a browser yourself.");
    // No process started for the attempt may remain as a child of the host.
    EXPECT_TRUE(childProcessesOfThisProcess().empty());
}

TEST_F(FrameTest, DisabledRowsAndOtherButtonsOnlyCloseTheMenu)
{
    auto& bands = openEditor().getFrame();
    // Status 1 disables the update row, so pressing it only closes the menu.
    processor->updateStatus = 1;
    settle();
    bands.showMenu();
    pressRow(*bands.menu, 40);
    EXPECT_FALSE(bands.updateModal->isVisible());
    EXPECT_FALSE(bands.menu->isVisible());

    bands.showMenu();
    // A right-button press on the About row closes the menu without opening About.
    pressRow(*bands.menu, 200, juce::ModifierKeys::rightButtonModifier);
    EXPECT_FALSE(bands.aboutModal->isVisible());
    EXPECT_FALSE(bands.menu->isVisible());

    // Status 2 enables the row again, and the same press now opens the notice.
    processor->updateStatus = 2;
    settle();
    bands.showMenu();
    pressRow(*bands.menu, 40);
    EXPECT_TRUE(bands.updateModal->isVisible());
}

TEST_F(FrameTest, UpdateNoticeOpensWithTheFrameWhenTheFlagIsSet)
{
    // Three cases: unset, false and true; only true opens the notice.
    const std::vector<std::pair<juce::var, bool>> cases{{{}, false}, {false, false}, {true, true}};
    for (const auto& [flag, shown] : cases)
    {
        auto* settings = processor->appProperties.getCommonSettings(true);
        // A void flag means the key is removed from the settings rather than written.
        if (flag.isVoid())
            settings->removeValue(QVUpdateManager::notificationKey);
        else
            setSetting(QVUpdateManager::notificationKey, flag);
        EXPECT_EQ(openEditor().getFrame().updateModal->isVisible(), shown) << flag.toString();
        // Closed on each pass, so the next openEditor builds a new frame that reads the flag
        // again.
        closeEditor();
    }
}

TEST_F(FrameTest, ClosingTheUpdateNoticeMarksItSeenButUpdateNowDoesNot)
{
    setSetting(QVUpdateManager::notificationKey, true);
    auto& notice = *openEditor().getFrame().updateModal;
    ASSERT_TRUE(notice.isVisible());

    // Update Now opens the downloads page but leaves the notice open and the flag set.
    notice.updateButton->triggerClick();
    settle();
    ASSERT_EQ(openedPages.size(), 1u);
    EXPECT_EQ(openedPages[0].toString(false), "https://www.quovane.com/downloads");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(static_cast<bool>(setting(QVUpdateManager::notificationKey)));

    notice.closeButton->triggerClick();
    settle();
    EXPECT_FALSE(notice.isVisible());
    // Closing clears the flag. Reloaded settings with nothing left unsaved show that the cleared
    // flag reached storage.
    EXPECT_FALSE(static_cast<bool>(setting(QVUpdateManager::notificationKey)));
    EXPECT_FALSE(QVSettings::reloaded(processor->appProperties)->needsToBeSaved());
}

TEST_F(FrameTest, UpdateNoticeLayout)
{
    auto& notice = *openEditor().getFrame().updateModal;
    EXPECT_EQ(notice.updateButton->getBounds(), juce::Rectangle<int>(987, 391, 126, 45));
    EXPECT_EQ(notice.updateButton->getButtonText(), "Update Now");
    // Button sizes scale with the notice: 126 by 45 at 2100 by 660, and 253 by 90 at 3000 by 2000.
    notice.setSize(3000, 2000);
    EXPECT_EQ(notice.updateButton->getWidth(), 253);
    EXPECT_EQ(notice.updateButton->getHeight(), 90);
}

// The notice may be open before the check has answered: the version must be drawn when it
// arrives, without waiting for something else to repaint the notice.
TEST_F(FrameTest, OpenUpdateNoticeRepaintsWhenTheVersionArrives)
{
    setSetting(QVUpdateManager::notificationKey, true);
    auto& notice = *openEditor().getFrame().updateModal;
    ASSERT_TRUE(notice.isVisible());
    // Before the check answers, nothing follows the version label.
    EXPECT_TRUE(notice.getNoticeText().contains("Latest version: \n"));

    RepaintCounter repaints(notice);
    // Both the version and the status change; the counter records any repaint while settling.
    processor->updateManager->latestVersion = "1.0.2";
    processor->updateStatus = 2;
    settle();
    EXPECT_GT(repaints.count, 0);
    EXPECT_EQ(notice.getNoticeText(),
              "An update is available!\n\nLatest version: 1.0.2\nYour version: 1.0.1");
}

// The help text of the control under the mouse: control -> processor -> frame -> footer.
TEST_F(FrameTest, HelpTextsReachTheStatusLineThroughTheProcessorInOrder)
{
    auto& bands = openEditor().getFrame();
    auto& status = *bands.footer.footerStatusLabel;
    QVSliderWidget drive(*processor->valueTreeState, *processor, juce::Slider::RotaryHorizontalVerticalDrag,
                         juce::Slider::NoTextBox);
    drive.setHelpText("Drive");
    QVButtonWidget phase(*processor);
    phase.setHelpText("Phase");
    QVButtonWidget silent(*processor);
    const auto hover = [](juce::Component& control) { control.mouseEnter(syntheticMouseEvent(control, {})); };
    const auto leave = [](juce::Component& control) { control.mouseExit(syntheticMouseEvent(control, {})); };

    // Both hops are asynchronous: the control's text reaches the processor later, and the
    // processor's reaches the frame later still.
    hover(drive);
    EXPECT_EQ(status.getText(), "");
    // This direct text is not shown at once either. After settling, the line shows the control's
    // text, so the control's text reaches the frame after this one.
    processor->actionListenerCallback("Straight from the processor");
    EXPECT_EQ(status.getText(), "");
    settle();
    EXPECT_EQ(status.getText(), "Drive");

    // Moving from one control straight onto another: the first one's empty text comes before
    // the second one's text, so the line is not left empty.
    leave(drive);
    hover(phase);
    settle();
    EXPECT_EQ(status.getText(), "Phase");
    leave(phase);
    settle();
    EXPECT_EQ(status.getText(), "");

    // A control without help text clears the line.
    hover(drive);
    // Straight from drive onto silent: silent's empty text is the last to arrive, not drive's.
    hover(silent);
    settle();
    EXPECT_EQ(status.getText(), "");

    // A panel over the frame does not stop the status line underneath.
    bands.showAbout();
    hover(drive);
    settle();
    EXPECT_EQ(status.getText(), "Drive");
}

TEST_F(FrameTest, LogoFadesUnderTheMouseAndBack)
{
    auto& logo = *openEditor().getFrame().header.logo;
    // Waits for the 250 ms fade, however long a busy machine makes it.
    const auto settlesAt = [&](float alpha)
    { return dispatchMessagesUntil([&] { return std::abs(logo.getAlpha() - alpha) <= 0.002f; }); };
    EXPECT_FLOAT_EQ(logo.getAlpha(), 1.0f);

    // A fade, not a jump: nothing has changed before the animation has run.
    logo.setState(juce::Button::buttonOver);
    EXPECT_FLOAT_EQ(logo.getAlpha(), 1.0f);
    EXPECT_TRUE(settlesAt(0.8f));
    // Over fades to 0.8, while pressing and returning to normal both end at full opacity.
    logo.setState(juce::Button::buttonDown);
    EXPECT_TRUE(settlesAt(1.0f));
    logo.setState(juce::Button::buttonOver);
    EXPECT_TRUE(settlesAt(0.8f));
    logo.setState(juce::Button::buttonNormal);
    EXPECT_TRUE(settlesAt(1.0f));
}

TEST_F(FrameTest, HeaderStylesEveryPlainPopupMenuOfTheProcess)
{
    openEditor();
    // The header changes the process-wide default look and feel, so these colours apply to popup
    // menus it does not own.
    auto& look = juce::LookAndFeel::getDefaultLookAndFeel();
    EXPECT_EQ(look.findColour(juce::PopupMenu::backgroundColourId).getARGB(), 0xff222222u);
    EXPECT_EQ(look.findColour(juce::PopupMenu::textColourId).getARGB(), 0xffbcbcbcu);
    EXPECT_EQ(look.findColour(juce::PopupMenu::headerTextColourId).getARGB(), 0xffbcbcbcu);
    EXPECT_EQ(look.findColour(juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xff111111u);
    EXPECT_EQ(look.findColour(juce::PopupMenu::highlightedTextColourId).getARGB(), 0xffffffffu);
    // The panels, built after the header, leave the process's sans-serif at Inter Medium.
    EXPECT_EQ(look.getTypefaceForFont(juce::Font(14.0f))->getStyle(), "Medium");
}
