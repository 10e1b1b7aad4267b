#include "QVMessageThreadLock.h"
#include "ContainerTestSupport.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace
{
// Lets the process map no more than it has mapped now and a little more: too little for the
// stack of another thread, as in a host that has run out of threads or memory.
void leaveNoRoomForAnotherThread()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur =
        static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + (2 << 20));
    if (!statm || setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
}
} // namespace

// A processor destroyed on a host's thread holds the message thread from its destructor, where
// a thread that cannot be started must not end the host: it goes on without holding.
TEST(QVMessageThreadLock, WithoutAThreadToWatchTheWaitItGoesOnWithoutHolding)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a process of its own, which ends without tearing JUCE down.
    EXPECT_EXIT(
        {
            std::thread host(
                []
                {
                    leaveNoRoomForAnotherThread();
                    QVMessageThreadLock lock;
                    lock.holdMessageThread();
                    std::_Exit(0);
                });
            host.join();
        },
        testing::ExitedWithCode(0), "no thread to watch the wait could be started; going on without holding");
}
