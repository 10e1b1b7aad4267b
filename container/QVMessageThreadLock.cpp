#include "QVMessageThreadLock.h"

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

QVMessageThreadLock::~QVMessageThreadLock()
{
    releaseMessageThread();
}

void QVMessageThreadLock::holdMessageThread()
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (held || messageManager == nullptr || messageManager->isThisTheMessageThread() ||
        messageManager->currentThreadHasLockedMessageManager())
        return;

    std::mutex waiting;
    std::condition_variable answered;
    bool settled = false, gaveUp = false;
    std::thread watchdog(
        [&]
        {
            std::unique_lock guard(waiting);
            if (!answered.wait_for(guard, longestWait, [&] { return settled; }))
            {
                gaveUp = true;
                lock.abort();
            }
        });

    // The wait may end early without the lock; it is tried again until the watchdog gives up.
    for (;;)
    {
        held = lock.tryEnter();
        const std::scoped_lock guard(waiting);
        if (held || gaveUp)
        {
            settled = true;
            break;
        }
    }
    answered.notify_one();
    watchdog.join();

    if (!held)
        std::cerr << "QV Ventrex Rack: the message thread did not answer; going on without holding it"
                  << std::endl;
}

void QVMessageThreadLock::releaseMessageThread()
{
    if (held)
        lock.exit();
    held = false;
}
