#include "QVBrowserLauncher.h"
#include "ChildProcesses.h"
#include "ContainerTestSupport.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

namespace
{
// What a host holds open without close-on-exec: a file (a lock, say) and a pair of sockets.
class HostDescriptors
{
public:
    explicit HostDescriptors(const juce::File& file)
        : held{open(file.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT, 0600), -1, -1}
    {
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, &held[1]), 0);
    }
    ~HostDescriptors()
    {
        for (const auto descriptor : held)
            if (descriptor >= 0)
                close(descriptor);
    }
    HostDescriptors(const HostDescriptors&) = delete;
    HostDescriptors& operator=(const HostDescriptors&) = delete;

    // What each leads to, as /proc shows it: the file's path, "socket:[inode]".
    std::vector<std::string> targets() const
    {
        std::vector<std::string> targets;
        for (const auto descriptor : held)
        {
            std::array<char, 4096> target{};
            const auto link = "/proc/self/fd/" + std::to_string(descriptor);
            const auto length = readlink(link.c_str(), target.data(), target.size() - 1);
            EXPECT_GT(length, 0) << link;
            targets.emplace_back(target.data());
        }
        return targets;
    }

private:
    std::array<int, 3> held;
};

// Descriptor numbers, each with what it leads to.
using Descriptors = std::map<int, std::string>;

// What a stand-in wrote down of a process's descriptors, a line "number target" each.
Descriptors descriptorsListedIn(const juce::File& listing)
{
    Descriptors descriptors;
    juce::StringArray lines;
    lines.addLines(readFile(listing));
    for (const auto& line : lines)
        if (line.isNotEmpty())
            descriptors[line.upToFirstOccurrenceOf(" ", false, false).getIntValue()] =
                line.fromFirstOccurrenceOf(" ", false, false).toStdString();
    return descriptors;
}

// The targets of the descriptors above the standard three, which must all be there.
std::vector<std::string> beyondTheStandardThree(const Descriptors& descriptors)
{
    for (int standard = 0; standard <= 2; ++standard)
        EXPECT_EQ(descriptors.count(standard), 1u) << "descriptor " << standard;
    std::vector<std::string> beyond;
    for (auto it = descriptors.upper_bound(2); it != descriptors.end(); ++it)
        beyond.push_back(it->second);
    return beyond;
}
} // namespace

// A browser started from the plug-in may outlive the host: what it inherited of the host's
// descriptors (a lock, a listening socket, a device) would stay open after the host has quit.
TEST_F(BrowserLauncherTest, TheJobAndItsOpenerHoldNoneOfTheHostsDescriptors)
{
    const HostDescriptors host(opener("lock"));
    // The stand-in lists its own descriptors and its parent's: the job, which runs each opener
    // in a child and waits for it. A subshell makes each list, so that the process listed opens
    // nothing meanwhile.
    addOpener("xdg-open", R"sh(list() {
  ( cd "/proc/$1/fd" && for fd in *; do printf '%s %s\n' "$fd" "$(/bin/readlink "$fd")"; done ) > "$0.$2"
}
list $$ own && list $PPID job)sh");

    QVBrowserLauncher::launch(page, record);
    ASSERT_TRUE(dispatchMessagesUntil([this] { return outcome.has_value(); }));
    ASSERT_TRUE(*outcome);

    const auto own = descriptorsListedIn(opener("xdg-open.own"));
    const auto job = descriptorsListedIn(opener("xdg-open.job"));
    const auto held = host.targets();
    for (const auto* const listing : {&own, &job})
        for (const auto& [descriptor, target] : *listing)
            EXPECT_EQ(std::count(held.begin(), held.end(), target), 0)
                << "descriptor " << descriptor << " is the host's " << target;

    // Beyond the standard three, the opener holds only the script its shell reads.
    EXPECT_EQ(beyondTheStandardThree(own),
              std::vector<std::string>{opener("xdg-open").getFullPathName().toStdString()});
    // The job reads no script (sh -c) and holds its status pipe: on descriptor 3, or, while it
    // runs the opener with 3 closed, wherever the shell has set it aside to put back afterwards.
    const auto jobBeyond = beyondTheStandardThree(job);
    ASSERT_EQ(jobBeyond.size(), 1u) << testing::PrintToString(jobBeyond);
    EXPECT_EQ(jobBeyond.front().rfind("pipe:[", 0), 0u) << jobBeyond.front();
}
