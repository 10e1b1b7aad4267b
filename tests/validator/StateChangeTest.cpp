#include "HostState.h"
#include "ValidatorTest.h"

#include <atomic>

namespace
{
using StateChange = ValidatorTest;

// Counts the plug-in's notices that its state changed other than by a parameter (in LV2 a
// state:StateChanged message, in VST3 a call of setDirty), which make a host mark its
// project modified.
class StateChangeCounter final : public juce::AudioProcessorListener
{
public:
    explicit StateChangeCounter(juce::AudioProcessor& instanceToWatch) : instance(instanceToWatch)
    {
        instance.addListener(this);
    }
    ~StateChangeCounter() override { instance.removeListener(this); }

    int count() const { return notices.load(); }

private:
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++notices;
    }
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}

    juce::AudioProcessor& instance;
    std::atomic<int> notices{0};
};
} // namespace

// What the host does itself, it knows of: its automation of every parameter (the host's bypass
// included) from the audio thread and the states it restores never come back as a notice that
// the plug-in's state changed. (JUCE's hosting restores on the message thread alone.)
TEST_F(StateChange, TheHostsOwnChangesAreNotToldBack)
{
    const auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    const StateChangeCounter notices(*instance);
    BlockPlayer player(*instance, nextSeed());
    player.prepare(44100.0, 512);
    const auto state = HostState::save(*instance);

    playWithRandomAutomation(*instance, player, 200 * rounds());

    HostState::restore(*instance, state);
    // A notice reaches the host with the next block at the latest.
    player.playFor(2048, 512, BlockPlayer::Signal::noise);
    dispatchMessages(20);

    EXPECT_EQ(notices.count(), 0);
    EXPECT_TRUE(noFaultsIn(player.firstFault()));
}
