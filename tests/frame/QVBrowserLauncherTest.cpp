#include "QVBrowserLauncher.h"
#include "ChildProcesses.h"
#include "ContainerTestSupport.h"

#include <optional>

namespace
{
// The PATH holds only a folder of stand-ins for the openers, made by each test.
class BrowserLauncherTest : public ::testing::Test
{
protected:
    juce::File opener(const juce::String& name) const { return openers.get().getChildFile(name); }

    // A stand-in that notes the address it was given, then does what the body says.
    void addOpener(const juce::String& name, const juce::String& body) const
    {
        opener(name).replaceWithText("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.address\"\n" + body + "\n", false,
                                     false, "\n");
        opener(name).setExecutePermission(true);
    }

    // A page whose address would not survive a trip through a shell's command line.
    const juce::URL page{"https://example.invalid/a 'manual' \"$(touch x)\";&|page"};
    TemporaryDataFolder openers;
    ScopedEnvironment path{{"PATH", openers.get().getFullPathName().toRawUTF8()}};
    std::optional<bool> outcome;
    const QVBrowserLauncher::Outcome record{[this](bool opened) { outcome = opened; }};
};
} // namespace

TEST_F(BrowserLauncherTest, TellsWhetherAnOpenerTookThePageAndLeavesNoChild)
{
    struct Case
    {
        const char* label;
        std::vector<std::pair<const char*, const char*>> openers;
        bool opened;
        // The opener that was given the page last.
        const char* lastGiven;
    };
    const std::vector<Case> cases{
        {"no opener on the PATH", {}, false, nullptr},
        {"xdg-open takes it", {{"xdg-open", "exit 0"}}, true, "xdg-open"},
        {"xdg-open finds no browser, a browser takes it",
         {{"xdg-open", "exit 3"}, {"firefox", "exit 0"}},
         true,
         "firefox"},
        {"every opener fails", {{"xdg-open", "exit 3"}, {"x-www-browser", "exit 1"}}, false, "x-www-browser"},
    };
    for (const auto& c : cases)
    {
        openers.get().deleteRecursively(false);
        openers.get().createDirectory();
        for (const auto& [name, body] : c.openers)
            addOpener(name, body);

        outcome.reset();
        QVBrowserLauncher::launch(page, record);
        ASSERT_TRUE(dispatchMessagesUntil([this] { return outcome.has_value(); })) << c.label;
        EXPECT_EQ(*outcome, c.opened) << c.label;
        if (c.lastGiven != nullptr)
            EXPECT_EQ(readFile(opener(c.lastGiven + juce::String(".address"))), page.toString(true))
                << c.label;
        EXPECT_TRUE(childProcessesOfThisProcess().empty()) << c.label;
    }
}

// A browser may run in the foreground of the opener for as long as the user keeps it: the host
// has no child meanwhile, and what the opener ends with still counts.
TEST_F(BrowserLauncherTest, AnOpenerStillAtItIsNoChildOfTheHost)
{
    const auto started = opener("xdg-open.address");
    // The stand-in runs while this file is there, which goes with the test's folder at the latest.
    const auto hold = opener("hold");
    hold.create();
    addOpener("xdg-open",
              "while [ -e \"" + hold.getFullPathName() + "\" ]; do /bin/sleep 0.02; done\nexit 3");

    QVBrowserLauncher::launch(page, record);
    ASSERT_TRUE(
        dispatchMessagesUntil([&] { return started.exists() && childProcessesOfThisProcess().empty(); }));
    EXPECT_FALSE(outcome.has_value());

    hold.deleteFile();
    ASSERT_TRUE(dispatchMessagesUntil([this] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_TRUE(childProcessesOfThisProcess().empty());
}
