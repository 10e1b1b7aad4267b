#include "QVCancellableDownload.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace
{
using Mode = LoopbackHttpServer::Mode;
using std::chrono::milliseconds;

struct DownloadCase
{
    const char* name;
    Mode server;
    int deadlineMs;
    std::optional<milliseconds> cancelAfter; // from another thread
    bool connected, complete, cancelled;
    milliseconds within;
};

void PrintTo(const DownloadCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string body(2000, 'x');

const DownloadCase cases[]{
    {"wholeDocument", Mode::answer, 5000, std::nullopt, true, true, false, milliseconds(2000)},
    // Slower than the deadline, yet above the low-speed limit of JUCE's stream.
    {"deadlineEndsATrickle", Mode::trickle, 1000, std::nullopt, true, false, false, milliseconds(2500)},
    // Shorter than the connection time-out, which would end it otherwise.
    {"deadlineEndsAWaitForTheAnswer", Mode::neverAnswer, 1000, std::nullopt, false, false, false,
     milliseconds(2500)},
    {"cancelEndsATrickle", Mode::trickle, 60000, milliseconds(300), true, false, true, milliseconds(2000)},
    {"cancelEndsAWaitForTheAnswer", Mode::neverAnswer, 60000, milliseconds(300), false, false, true,
     milliseconds(2000)},
    {"cancelAsTheConnectionStarts", Mode::neverAnswer, 60000, milliseconds(0), false, false, true,
     milliseconds(2000)},
};

class DownloadTest : public ::testing::TestWithParam<DownloadCase>
{
};
} // namespace

TEST_P(DownloadTest, EndsWithinItsLimits)
{
    const auto& c = GetParam();
    LoopbackHttpServer server(body, c.server);
    QVCancellableDownload download;

    std::thread canceller;
    if (c.cancelAfter)
        canceller = std::thread(
            [&]
            {
                std::this_thread::sleep_for(*c.cancelAfter);
                download.cancel();
            });

    const auto start = std::chrono::steady_clock::now();
    const auto result = download.fetch(server.url(), {5000, c.deadlineMs, 64 * 1024});
    const auto took = std::chrono::steady_clock::now() - start;
    if (canceller.joinable())
        canceller.join();

    EXPECT_EQ(result.connected, c.connected);
    EXPECT_EQ(result.complete, c.complete);
    EXPECT_EQ(result.cancelled, c.cancelled);
    EXPECT_EQ(result.text, c.complete ? juce::String(body) : juce::String());
    EXPECT_LT(took, c.within);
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
