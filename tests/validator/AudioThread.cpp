#include "AudioThread.h"

AudioThread::AudioThread(BlockPlayer& playerToRun, BlockPlayer::Signal signal, juce::int64 seed)
    : player(playerToRun), thread([this, signal, seed] { run(signal, seed); })
{
}

AudioThread::~AudioThread()
{
    stop();
}

int AudioThread::stop()
{
    keepPlaying = false;
    if (thread.joinable())
        thread.join();
    return blocks.load();
}

void AudioThread::run(BlockPlayer::Signal signal, juce::int64 seed)
{
    juce::Random random(seed);
    while (keepPlaying)
    {
        player.play(1 + random.nextInt(player.preparedBlockSize), signal);
        ++blocks;
        // Leaves the other threads room, as a real-time callback paced by its device does.
        std::this_thread::yield();
    }
}
