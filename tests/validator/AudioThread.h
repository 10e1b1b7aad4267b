#pragma once

#include "BlockPlayer.h"

#include <atomic>
#include <thread>

// A host's audio callback: plays blocks of changing size through a player on a thread of
// its own until stopped, while the test works on the message thread.
class AudioThread
{
public:
    AudioThread(BlockPlayer& player, BlockPlayer::Signal signal, juce::int64 seed);
    ~AudioThread();

    // Stops and joins the thread; returns the number of blocks it played.
    int stop();

    int blocksPlayed() const { return blocks.load(); }

private:
    void run(BlockPlayer::Signal signal, juce::int64 seed);

    BlockPlayer& player;
    std::atomic<bool> keepPlaying{true};
    std::atomic<int> blocks{0};
    std::thread thread;
};
