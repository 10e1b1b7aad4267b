/*
 * Takes JUCE's message manager lock from a non-message thread and frees it in releaseMessageThread
 * or the destructor. A watchdog thread aborts the attempt once longestWait passes, so a message
 * thread that never answers cannot block the caller forever.
 */
#include "QVMessageThreadLock.h"

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
void reportNotHeld(const char* reason)
{
    std::cerr << "QV Ventrex Rack: " << reason << "; going on without holding the message thread"
              << std::endl;
}
} // namespace

QVMessageThreadLock::~QVMessageThreadLock()
{
    releaseMessageThread();
}

void QVMessageThreadLock::holdMessageThread()
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    // Nothing to take when the lock is already held here, there is no message manager, or this
    // thread is the message thread or already has its lock.
    if (held || messageManager == nullptr || messageManager->isThisTheMessageThread() ||
        messageManager->currentThreadHasLockedMessageManager())
        return;

    std::mutex waiting;
    std::condition_variable answered;
    bool settled = false, gaveUp = false;
    std::thread watchdog;
    try
    {
        watchdog = std::thread(
            [&]
            {
                std::unique_lock guard(waiting);
                // On timeout the watchdog sets gaveUp and aborts the lock, so tryEnter returns
                // false and the loop below ends.
                if (!answered.wait_for(guard, longestWait, [&] { return settled; }))
                {
                    gaveUp = true;
                    lock.abort();
                }
            });
    }
    catch (const std::system_error&) // nothing would end a wait that hangs
    {
        reportNotHeld("no thread to watch the wait could be started");
        return;
    }

    // The wait may end early without the lock; it is tried again until the watchdog gives up.
    for (;;)
    {
        held = lock.tryEnter();
        // gaveUp and settled are shared with the watchdog and only read or set under this mutex.
        const std::scoped_lock guard(waiting);
        if (held || gaveUp)
        {
            settled = true;
            break;
        }
    }
    answered.notify_one();
    // The watchdog captures these locals by reference, so it must end before they go out of scope.
    watchdog.join();

    if (!held)
        reportNotHeld("the message thread did not answer");
}

void QVMessageThreadLock::releaseMessageThread()
{
    if (held)
        lock.exit();
    // Clearing held lets a later release, such as the destructor's, do nothing.
    held = false;
}
