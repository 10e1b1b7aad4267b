/*
 * Tests QVUpdateManager's update check against a local HTTP server. Each check runs on a thread
 * made by a ThreadStarter, and its results reach updateStatus and latestVersion through the
 * message thread. The notification flag is saved to the settings file. A fixture owns a temporary
 * data folder and the properties pointing at it, reads the flag back from the file itself, and
 * offers a starter that records when the check thread ends, so that tests can wait for it and then
 * dispatch messages. Parameterised cases map reply bodies to a status, a version, a saved flag and
 * standard-error text; other tests cover failed connections, time-outs, cancelling on destruction,
 * failed writes, a damaged settings file, repeated checks and refused threads.
 */
#include "QVUpdateManager.h"
#include "ContainerTestSupport.h"
#include "LoopbackHttpServer.h"
#include "QVSettings.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
// Collects what is written to the standard error stream; read it only once the check
// thread has been joined.
class ErrorCapture
{
public:
    // Swaps cerr's buffer for the string stream's on construction and restores the previous one on
    // destruction, so captures nest, provided they end in reverse order.
    ErrorCapture() : previous(std::cerr.rdbuf(captured.rdbuf())) {}
    ~ErrorCapture() { std::cerr.rdbuf(previous); }
    std::string text() const { return captured.str(); }

private:
    // Declared before previous, so it is constructed before the constructor's initialiser calls
    // captured.rdbuf().
    std::ostringstream captured;
    std::streambuf* previous;
};

class UpdateCheckTest : public ::testing::Test
{
protected:
    // Every manager in these tests uses these properties, so all writes land in the temporary
    // folder.
    UpdateCheckTest() { properties.setStorageParameters(QVSettings::createOptions(data.get())); }

    // The flag as saved in the file, not as held in memory.
    std::optional<bool> savedFlag() const
    {
        // Opens a second PropertiesFile on the same path, so the value comes from disk and a value
        // held only in memory by properties does not count.
        juce::PropertiesFile file(data.get().getChildFile("QVVentrexRack.settings"),
                                  QVSettings::createOptions(data.get()));
        // Returning nullopt means the key was never written, which is kept distinct from a saved
        // false.
        if (!file.containsKey("notification_menu_show"))
            return std::nullopt;
        return file.getBoolValue("notification_menu_show");
    }

    // Starts the check on a thread that says when the check has ended, and when, so that what
    // it wrote may be read while the manager still exists.
    QVUpdateManager::ThreadStarter starterThatSignalsTheEnd()
    {
        // Wraps the check the manager hands over; the thread goes back to the manager, which owns
        // it through the unique_ptr.
        return [this](std::function<void()> check)
        {
            return std::make_unique<std::thread>(
                [this, check]
                {
                    check();
                    // endedAt is stored before the atomic flag is set, so a reader that sees
                    // checkEnded true also sees this time.
                    endedAt = std::chrono::steady_clock::now();
                    checkEnded = true;
                });
        };
    }

    // Whatever the check hands to the message thread it posts before it ends.
    bool waitForTheCheckToEnd() const
    {
        // Polls every millisecond up to hangLimitMilliseconds, then returns false instead of
        // hanging the suite.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangLimitMilliseconds);
        while (!checkEnded && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return checkEnded;
    }

    TemporaryDataFolder data;
    juce::ApplicationProperties properties;
    // Set only by the thread from starterThatSignalsTheEnd and read by the test thread.
    std::atomic<bool> checkEnded{false};
    std::chrono::steady_clock::time_point endedAt; // written before checkEnded
};

// When flagBefore is present it is saved before the check. status is updateStatus once the check's
// messages are dispatched. flagAfter is the flag read from the file afterwards, or nullopt if it
// was never saved. error is the exact standard-error text.
struct ReplyCase
{
    const char* name;
    std::string body;
    std::optional<bool> flagBefore;
    int status;
    std::optional<bool> flagAfter;
    juce::String latestVersion;
    std::string error; // "%URL%" stands for the quoted address
};

void PrintTo(const ReplyCase& c, std::ostream* out)
{
    *out << c.name;
}

// These are the lines expected when the reply has no usable linux entry, or when it does not parse
// to an object.
const std::string notFound = "checkForUpdates: property \"linux\" not found\n";
const std::string notAnObject = "checkForUpdates: Did not receive an object\n";

// If the linux version equals the running one, the status is 1 and false is saved. Any other
// version, whether older, padded with a blank or a number, gives 2; a saved false is then left
// alone, otherwise the flag reads true. Empty, null, missing or non-object answers give 0 and save
// nothing. A body just under the read limit is parsed, but a megabyte body is not.
const ReplyCase replyCases[]{
    {"running", R"({"mac":"9","win":"9","linux":"1.0.1"})", true, 1, false, "1.0.1", ""},
    {"newer", R"({"linux":"1.0.2"})", std::nullopt, 2, true, "1.0.2", ""},
    {"newerSeen", R"({"linux":"1.0.2"})", false, 2, false, "1.0.2", ""},
    {"newerFlagSet", R"({"linux":"1.0.2"})", true, 2, true, "1.0.2", ""},
    {"older", R"({"linux":"1.0.0"})", std::nullopt, 2, true, "1.0.0", ""},
    {"blank", R"({"linux":" 1.0.1"})", std::nullopt, 2, true, " 1.0.1", ""},
    {"number", R"({"linux":2})", std::nullopt, 2, true, "2", ""},
    {"emptyText", R"({"linux":""})", std::nullopt, 0, std::nullopt, "", notFound},
    {"null", R"({"linux":null})", std::nullopt, 0, std::nullopt, "", notFound},
    {"otherSystems", R"({"mac":"1.0.2","win":"1.0.2"})", std::nullopt, 0, std::nullopt, "", notFound},
    {"array", R"(["1.0.2"])", std::nullopt, 0, std::nullopt, "", notFound},
    {"notJson", "version 1.0.2", std::nullopt, 0, std::nullopt, "", notAnObject},
    {"emptyBody", "", std::nullopt, 0, std::nullopt, "",
     "checkForUpdates: Unable to read text stream from URL %URL%\n"},
    {"justWithinLimit", R"({"linux":"1.0.2","padding":")" + std::string(65000, 'x') + "\"}", std::nullopt, 2,
     true, "1.0.2", ""},
    {"oversized", R"({"linux":"1.0.2","padding":")" + std::string(1 << 20, 'x') + "\"}", std::nullopt, 0,
     std::nullopt, "", notAnObject},
    // Past the nesting bound: never parsed, which would overflow the check thread's stack.
    {"nested", std::string(65000, '['), std::nullopt, 0, std::nullopt, "", notAnObject},
};

// Parameterised on ReplyCase, with the fixture's settings and starter.
class ReplyTest : public UpdateCheckTest, public ::testing::WithParamInterface<ReplyCase>
{
};
} // namespace

TEST_P(ReplyTest, StatusFlagAndErrorText)
{
    const auto& c = GetParam();
    // Saved before the manager exists, so the check starts with this flag on disk.
    if (c.flagBefore)
        QVSettings::setAndSave(properties, "notification_menu_show", *c.flagBefore);

    // Serves c.body to whatever request arrives.
    LoopbackHttpServer server(c.body);
    ErrorCapture errors;
    juce::Value processorStatus;
    {
        QVUpdateManager manager(&properties, starterThatSignalsTheEnd());
        // referTo shares the manager's underlying value, so processorStatus can still be read
        // after the manager is destroyed at the end of the block.
        processorStatus.referTo(manager.updateStatus);
        manager.checkForUpdates(server.url());
        // Starting a check sets the status to 0 at once, before any answer, so it is no longer
        // void.
        EXPECT_EQ(static_cast<int>(processorStatus.getValue()), 0);
        EXPECT_FALSE(processorStatus.getValue().isVoid());

        ASSERT_TRUE(waitForTheCheckToEnd());
        // The check posts its result before it ends, so one dispatch after the wait delivers it.
        dispatchPendingMessages();
        EXPECT_EQ(static_cast<int>(processorStatus.getValue()), c.status);
        EXPECT_EQ(manager.latestVersion, c.latestVersion);
    }

    // The manager prints the address in quotes, so %URL% is replaced the same way.
    auto expectedError = c.error;
    if (const auto at = expectedError.find("%URL%"); at != std::string::npos)
        expectedError.replace(at, 5, "\"" + server.url().toString(true).toStdString() + "\"");
    EXPECT_EQ(errors.text(), expectedError);
    // Read from the file after the manager is gone.
    EXPECT_EQ(savedFlag(), c.flagAfter);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyTest, ::testing::ValuesIn(replyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateCheckTest, ClosedPortReportsTheAddress)
{
    // With the connection failing, the error names the full URL in quotes and no flag is saved.
    const juce::URL url("http://127.0.0.1:" + juce::String(LoopbackHttpServer::closedPort()) +
                        "/VentrexRackcurrentVersion.json");
    ErrorCapture errors;
    QVUpdateManager manager(&properties, starterThatSignalsTheEnd());
    manager.checkForUpdates(url);
    ASSERT_TRUE(waitForTheCheckToEnd());
    EXPECT_EQ(errors.text(),
              "checkForUpdates: Unable to connect to URL \"" + url.toString(true).toStdString() + "\"\n");
    EXPECT_EQ(savedFlag(), std::nullopt);
}

TEST_F(UpdateCheckTest, ServerThatNeverAnswersEndsWithinTheTimeOut)
{
    // The server sends nothing, so the check can end only through a time-out.
    LoopbackHttpServer server("", LoopbackHttpServer::Mode::neverAnswer);
    ErrorCapture errors;
    QVUpdateManager manager(&properties, starterThatSignalsTheEnd());
    const auto start = std::chrono::steady_clock::now();
    manager.checkForUpdates(server.url());
    ASSERT_TRUE(waitForTheCheckToEnd());
    // The connection time-out (5 s without a byte) ends it. Without it the check's deadline
    // would, at 10 s or later; a busy machine has the 5 s between them.
    EXPECT_LT(endedAt - start, std::chrono::milliseconds(QVUpdateManager::checkDeadlineMs));
    EXPECT_EQ(errors.text(), "checkForUpdates: Unable to connect to URL \"" +
                                 server.url().toString(true).toStdString() + "\"\n");
}

TEST_F(UpdateCheckTest, ClosingNeverWaitsForASlowServer)
{
    const std::vector<LoopbackHttpServer::Mode> servers{LoopbackHttpServer::Mode::neverAnswer,
                                                        LoopbackHttpServer::Mode::trickle};
    for (const auto mode : servers)
    {
        // 64 KB of spaces gives the trickling server a body long enough that it is still sending
        // when the manager is destroyed.
        LoopbackHttpServer server(std::string(64 * 1024, ' '), mode);
        ErrorCapture errors;
        juce::Value processorStatus;
        // Uses the manager's default thread starter, so destruction itself must stop the check.
        auto manager = std::make_unique<QVUpdateManager>(&properties);
        processorStatus.referTo(manager->updateStatus);
        manager->checkForUpdates(server.url());
        // Connected, or reading the first bytes of the reply.
        const auto busy = [&]
        {
            return mode == LoopbackHttpServer::Mode::trickle ? server.bodyBytesSent() > 0
                                                             : server.connectionsAccepted() > 0;
        };
        // Dispatches messages until the check is on the socket, so the reset below interrupts a
        // live transfer.
        ASSERT_TRUE(dispatchMessagesUntil(busy)) << static_cast<int>(mode);

        // A transfer notices the cancel at its next wait on the socket, within a second. Were
        // the check not cancelled, the silent server would hold it until the connection
        // time-out, 5 s after it connected, and the trickling one until the deadline at 10 s.
        const auto start = std::chrono::steady_clock::now();
        manager.reset();
        // Destruction must return within connectionTimeoutMs less one second, which is sooner than
        // either server could end the check by itself.
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(QVUpdateManager::connectionTimeoutMs - 1000))
            << static_cast<int>(mode);
        dispatchPendingMessages();
        // A cancelled check posts no result, so the status keeps the 0 set when it started.
        EXPECT_EQ(static_cast<int>(processorStatus.getValue()), 0);
        EXPECT_EQ(errors.text(), "") << "a check stopped by closing has not failed";
    }
}

TEST_F(UpdateCheckTest, AFailedSettingsWriteIsReported)
{
    LoopbackHttpServer server(R"({"linux":"1.0.1"})");
    ErrorCapture errors;
    {
        QVUpdateManager manager(&properties);
        manager.checkForUpdates(server.url());
        // From here the process may not write files, so saving the flag fails while the reply is
        // being fetched.
        const ScopedFileSizeLimit fullDisk(0);
        // The answer still arrives: the status becomes 1 although the save fails.
        dispatchMessagesUntil([&] { return static_cast<int>(manager.updateStatus.getValue()) == 1; });
        EXPECT_EQ(static_cast<int>(manager.updateStatus.getValue()), 1);
    }
    // The failed save is reported with the full path of the settings file.
    EXPECT_EQ(errors.text(),
              "checkForUpdates: Unable to save the settings to \"" +
                  data.get().getChildFile("QVVentrexRack.settings").getFullPathName().toStdString() + "\"\n");
    EXPECT_EQ(savedFlag(), std::nullopt);
}

TEST_F(UpdateCheckTest, ADamagedSettingsFileGivesWayToTheAnswer)
{
    // Thirty thousand nested elements make a settings file that is too deep to reload; the check's
    // answer must still be saved over it.
    data.get()
        .getChildFile("QVVentrexRack.settings")
        .replaceWithText("<PROPERTIES>" + juce::String::repeatedString("<a>", 30000) + "</PROPERTIES>");
    LoopbackHttpServer server(R"({"linux":"1.0.2"})");
    QVUpdateManager manager(&properties);
    manager.checkForUpdates(server.url());
    dispatchMessagesUntil([&] { return static_cast<int>(manager.updateStatus.getValue()) == 2; });
    EXPECT_EQ(static_cast<int>(manager.updateStatus.getValue()), 2);
    // The answer replaces the damaged file, and a fresh read of the file finds the flag true.
    EXPECT_EQ(savedFlag(), std::optional<bool>(true));
}

TEST_F(UpdateCheckTest, NothingIsDeliveredAfterTheManagerIsGone)
{
    LoopbackHttpServer server(R"({"linux":"1.0.2"})");
    juce::Value processorStatus;
    {
        QVUpdateManager manager(&properties, starterThatSignalsTheEnd());
        processorStatus.referTo(manager.updateStatus);
        manager.checkForUpdates(server.url());
        // The check has its answer and has triggered the update.
        ASSERT_TRUE(waitForTheCheckToEnd());
    }
    // The messages from the finished check are dispatched only after the manager is destroyed, and
    // they must change neither the status nor the file.
    dispatchPendingMessages();
    EXPECT_EQ(static_cast<int>(processorStatus.getValue()), 0);
    EXPECT_EQ(savedFlag(), std::nullopt);
}

TEST_F(UpdateCheckTest, OneCheckPerManagerButEachInstanceRunsItsOwn)
{
    LoopbackHttpServer server(R"({"linux":"1.0.1"})");
    ErrorCapture errors;
    {
        // Both managers share one properties object but each starts its own check.
        QVUpdateManager first(&properties);
        QVUpdateManager second(&properties);
        first.checkForUpdates(server.url());
        second.checkForUpdates(server.url());
        // While its check still runs, a second call on first is refused with a message; second's
        // check is not affected.
        first.checkForUpdates(server.url());
        dispatchMessagesUntil(
            [&]
            {
                return static_cast<int>(first.updateStatus.getValue()) == 1 &&
                       static_cast<int>(second.updateStatus.getValue()) == 1;
            });
        EXPECT_EQ(static_cast<int>(first.updateStatus.getValue()), 1);
        EXPECT_EQ(static_cast<int>(second.updateStatus.getValue()), 1);
    }
    // Exactly one skip line is expected, from the repeated call on first.
    EXPECT_EQ(errors.text(), "checkForUpdates: HTTP thread already busy - skipping this update check\n");
}

TEST_F(UpdateCheckTest, NotStartedIsVoidAndSetSeenSavesFalse)
{
    QVUpdateManager manager(&properties);
    // Before any check the status holds no value, which is kept distinct from 0.
    EXPECT_TRUE(manager.updateStatus.getValue().isVoid());
    // Marking the update as seen writes false to the file at once.
    manager.setSeen();
    EXPECT_EQ(savedFlag(), std::optional<bool>(false));
}

TEST_F(UpdateCheckTest, RefusedThreadLeavesStatusZeroAndSaysSo)
{
    // What the standard library throws when it cannot make the thread or its state.
    const std::vector<std::function<void()>> refusals{
        [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
        [] { throw std::bad_alloc(); },
    };
    for (const auto& refuse : refusals)
    {
        ErrorCapture errors;
        // This starter throws instead of making a thread, and the manager must catch both kinds of
        // exception.
        QVUpdateManager manager(&properties,
                                [&refuse](std::function<void()>) -> std::unique_ptr<std::thread>
                                {
                                    refuse();
                                    return nullptr;
                                });
        // The address is never contacted, because no thread starts.
        manager.checkForUpdates(juce::URL("http://127.0.0.1:9/VentrexRackcurrentVersion.json"));
        dispatchPendingMessages();
        // The status still moves from void to 0, as for a started check, and the error line
        // carries the exception's text after the fixed prefix.
        EXPECT_EQ(static_cast<int>(manager.updateStatus.getValue()), 0);
        EXPECT_FALSE(manager.updateStatus.getValue().isVoid());
        EXPECT_TRUE(juce::String(errors.text())
                        .startsWith("checkForUpdates: Unable to start the update check thread: "));
        EXPECT_TRUE(juce::String(errors.text()).endsWith("\n"));
    }
}

TEST(QVUpdateManager, DefaultAddressIsTheVersionDocumentOverHttpsUnlessTheEnvironmentNamesOne)
{
    {
        // nullptr unsets the variable for this scope, so the built-in address is used.
        const ScopedEnvironment noAddress{{"VENTREX_UPDATE_URL", nullptr}};
        const auto url = QVUpdateManager::getDefaultUrl().toString(true);
        EXPECT_TRUE(url.startsWith("https://"));
        EXPECT_TRUE(url.endsWith("/VentrexRackcurrentVersion.json"));
    }

    const ScopedEnvironment localAddress{
        {"VENTREX_UPDATE_URL", "http://127.0.0.1:9/VentrexRackcurrentVersion.json"}};
    // Once set, the variable replaces the address exactly, scheme and port included.
    EXPECT_EQ(QVUpdateManager::getDefaultUrl().toString(true),
              "http://127.0.0.1:9/VentrexRackcurrentVersion.json");
}
