#include "QVCancellableDownload.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
using Mode = LoopbackHttpServer::Mode;
using std::chrono::milliseconds;

// When another thread cancels the fetch: the server's progress says how far it has got.
enum class Cancel
{
    never,
    atOnce,       // as the connection starts
    onceAccepted, // waiting for an answer
    onceReading   // reading a reply
};

struct DownloadCase
{
    const char* name;
    Mode server;
    int deadlineMs;
    Cancel cancel;
    bool connected, complete, cancelled;
};

void PrintTo(const DownloadCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string body(2000, 'x');

// Only a deadline or a cancel may end a wait: the connection time-out is a minute.
constexpr int connectionTimeoutMs = 60000;

// Each fetch ends within this, however busy the machine. A transfer notices a cancel at its
// next wait on the socket, which takes up to a second, and the deadlines are at most 3 s.
// Whatever should end a case and did not would leave it running for 12 s or more: the trickle
// takes 12 s for the whole body, and the connection time-out and the other deadlines are a
// minute.
constexpr milliseconds endsWithin(8000);

const DownloadCase cases[]{
    {"wholeDocument", Mode::answer, 60000, Cancel::never, true, true, false},
    // Slower than the deadline, yet above the low-speed limit of JUCE's stream; the deadline
    // leaves a busy machine time to connect first.
    {"deadlineEndsATrickle", Mode::trickle, 3000, Cancel::never, true, false, false},
    {"deadlineEndsAWaitForTheAnswer", Mode::neverAnswer, 1000, Cancel::never, false, false, false},
    {"cancelEndsATrickle", Mode::trickle, 60000, Cancel::onceReading, true, false, true},
    {"cancelEndsAWaitForTheAnswer", Mode::neverAnswer, 60000, Cancel::onceAccepted, false, false, true},
    {"cancelAsTheConnectionStarts", Mode::neverAnswer, 60000, Cancel::atOnce, false, false, true},
};

bool reached(const LoopbackHttpServer& server, Cancel moment)
{
    switch (moment)
    {
    case Cancel::onceAccepted:
        return server.connectionsAccepted() > 0;
    case Cancel::onceReading:
        return server.bodyBytesSent() > 0;
    default:
        return true;
    }
}

class DownloadTest : public ::testing::TestWithParam<DownloadCase>
{
};
} // namespace

TEST_P(DownloadTest, EndsWithinItsLimits)
{
    const auto& c = GetParam();
    LoopbackHttpServer server(body, c.server);
    QVCancellableDownload download;

    std::atomic<bool> fetched{false};
    std::thread canceller;
    if (c.cancel != Cancel::never)
        canceller = std::thread(
            [&]
            {
                while (!reached(server, c.cancel) && !fetched)
                    std::this_thread::sleep_for(milliseconds(1));
                download.cancel();
            });

    const auto start = std::chrono::steady_clock::now();
    const auto result = download.fetch(server.url(), {connectionTimeoutMs, c.deadlineMs, 64 * 1024});
    const auto took = std::chrono::steady_clock::now() - start;
    fetched = true;
    if (canceller.joinable())
        canceller.join();

    EXPECT_EQ(result.connected, c.connected);
    EXPECT_EQ(result.complete, c.complete);
    EXPECT_EQ(result.cancelled, c.cancelled);
    EXPECT_EQ(result.text, c.complete ? juce::String(body) : juce::String());
    EXPECT_LT(took, endsWithin);
}

INSTANTIATE_TEST_SUITE_P(Servers, DownloadTest, ::testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(QVCancellableDownload, ALongerDocumentIsCutAtTheLimit)
{
    LoopbackHttpServer server(body);
    QVCancellableDownload download;
    const auto result = download.fetch(server.url(), {5000, 5000, 10});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.text, juce::String(body.substr(0, 10)));
}

TEST(QVCancellableDownload, CancelledBeforehandNeverConnects)
{
    LoopbackHttpServer server(body);
    QVCancellableDownload download;
    download.cancel();
    const auto result = download.fetch(server.url(), {5000, 5000, 64 * 1024});
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.connected);
    EXPECT_TRUE(result.text.isEmpty());
}
