#pragma once

#include <juce_events/juce_events.h>

#include <chrono>

// Keeps the message thread from running its timers and async updates while a thread of the
// host builds or destroys objects that they reach. A timer's callback runs on the message
// thread while its owner may be destroyed on another, so JUCE allows timers and async updaters
// to be made and destroyed off the message thread only under its lock. Holding it does nothing
// on the message thread or without a message manager. A message thread that does not answer
// within a few seconds (a host that waits for this very thread) is not waited for any longer,
// and not at all when no thread to watch the wait can be started.
class QVMessageThreadLock
{
public:
    static constexpr std::chrono::seconds longestWait{5};

    QVMessageThreadLock() = default;
    ~QVMessageThreadLock();

    QVMessageThreadLock(const QVMessageThreadLock&) = delete;
    QVMessageThreadLock& operator=(const QVMessageThreadLock&) = delete;

    // Returns once the message thread is held (or needs no holding); holding twice holds once.
    void holdMessageThread();
    void releaseMessageThread();

private:
    juce::MessageManager::Lock lock;
    bool held = false;
};
