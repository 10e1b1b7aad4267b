#include "HostState.h"
#include "ValidatorTest.h"

namespace
{
// The rack's own switch, "Bypass". In the VST3 it is the host's bypass as well; JUCE's LV2
// hosting shows the plug-in's "Enabled" port as a host's bypass of its own, named alike.
juce::AudioProcessorParameter* rackBypassOf(const juce::AudioPluginInstance& instance,
                                            const juce::String& format)
{
    if (format != "LV2")
        return instance.getBypassParameter();
    for (auto* parameter : instance.getParameters())
        if (parameter != instance.getBypassParameter() && parameter->getName(64) == "Bypass")
            return parameter;
    return nullptr;
}

// Plays a tenth of a second of a sine, long enough for a switch to take and any fade to end,
// and tells where the last block differs from the dry input.
juce::String playAndCompareWithDryInput(BlockPlayer& player, const juce::AudioPluginInstance& instance)
{
    player.playFor(player.seconds(0.1), 512, BlockPlayer::Signal::sine);
    return player.differenceFromDryInput(instance.getLatencySamples());
}

// An instance that a session has prepared and plays a sine through. The default rack runs the
// Ostrine unit in both channels, which colours it: the dry input coming out means the rack is
// bypassed.
struct PlayingRack
{
    PlayingRack(std::unique_ptr<juce::AudioPluginInstance> instanceToPlay, juce::int64 seed)
        : instance(std::move(instanceToPlay)), player(*instance, seed)
    {
        player.prepare(48000.0, 512);
        player.playFor(player.seconds(0.3), 512, BlockPlayer::Signal::sine);
    }

    std::unique_ptr<juce::AudioPluginInstance> instance;
    BlockPlayer player;
};

class Bypass : public ValidatorTest
{
protected:
    // A new instance, with a project's state restored before it plays when one is given.
    std::unique_ptr<PlayingRack> openRack(const juce::MemoryBlock* state = nullptr)
    {
        auto instance = createInstance(48000.0, 512);
        if (instance == nullptr)
            return nullptr;
        if (state != nullptr)
            HostState::restore(*instance, *state);
        return std::make_unique<PlayingRack>(std::move(instance), nextSeed());
    }

    juce::AudioProcessorParameter* rackBypass(const PlayingRack& playing) const
    {
        return rackBypassOf(*playing.instance, options().format);
    }

    // Opens a rack in its default state, which plays its units, and finds its own bypass.
    void openDefaultRack()
    {
        rack = openRack();
        ASSERT_NE(rack, nullptr);
        bypass = rackBypass(*rack);
        ASSERT_NE(bypass, nullptr);
        ASSERT_FALSE(playAndCompareWithDryInput(rack->player, *rack->instance).isEmpty())
            << "the rack plays its units";
    }

    std::unique_ptr<PlayingRack> rack;
    juce::AudioProcessorParameter* bypass = nullptr;
};
} // namespace

// An automation lane switches the rack's bypass on (as its BYPASS button does) while the host
// keeps the plug-in enabled: the dry signal comes out, and the switch stays on, block after
// block, until it is switched off again.
TEST_F(Bypass, TheRacksSwitchGivesTheDrySignalAndStaysOn)
{
    ASSERT_NO_FATAL_FAILURE(openDefaultRack());
    const auto& instance = *rack->instance;

    bypass->setValue(1.0f);
    EXPECT_TRUE(noFaultsIn(playAndCompareWithDryInput(rack->player, instance))) << "the rack's bypass on";
    EXPECT_EQ(bypass->getValue(), 1.0f) << "the rack's bypass went off on its own";
    if (bypass != instance.getBypassParameter())
    {
        EXPECT_EQ(instance.getBypassParameter()->getValue(), 0.0f)
            << "the host's bypass moved with the rack's";
    }

    bypass->setValue(0.0f);
    EXPECT_FALSE(playAndCompareWithDryInput(rack->player, instance).isEmpty()) << "the rack plays again";
    EXPECT_TRUE(noFaultsIn(rack->player.firstFault()));
}

// A project saved with the rack bypassed opens bypassed, and saves so again.
TEST_F(Bypass, ARestoredStateKeepsTheRackBypassed)
{
    juce::MemoryBlock state;
    {
        const auto session = openRack();
        ASSERT_NE(session, nullptr);
        rackBypass(*session)->setValue(1.0f);
        session->player.play(512, BlockPlayer::Signal::sine);
        state = HostState::save(*session->instance);
    }

    rack = openRack(&state);
    ASSERT_NE(rack, nullptr);
    bypass = rackBypass(*rack);
    ASSERT_NE(bypass, nullptr);
    EXPECT_TRUE(noFaultsIn(playAndCompareWithDryInput(rack->player, *rack->instance))) << "restored bypassed";
    EXPECT_EQ(bypass->getValue(), 1.0f) << "the restored bypass went off on its own";

    const auto saved = HostState::save(*rack->instance);
    const auto reopened = openRack(&saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(noFaultsIn(playAndCompareWithDryInput(reopened->player, *reopened->instance)))
        << "saved again, restored again";
}

// The host bypasses the plug-in (in LV2 by its "Enabled" port at 0): the dry signal comes out.
// In LV2 the rack's own switch is left as it was; once the host enables the plug-in again, the
// rack plays.
TEST_F(Bypass, TheHostsBypassGivesTheDrySignal)
{
    ASSERT_NO_FATAL_FAILURE(openDefaultRack());
    auto* hostBypass = rack->instance->getBypassParameter();
    ASSERT_NE(hostBypass, nullptr);

    hostBypass->setValue(1.0f);
    EXPECT_TRUE(noFaultsIn(playAndCompareWithDryInput(rack->player, *rack->instance)))
        << "the host's bypass on";
    if (bypass != hostBypass)
    {
        EXPECT_EQ(bypass->getValue(), 0.0f) << "the host's bypass switched the rack's on";
    }

    hostBypass->setValue(0.0f);
    EXPECT_FALSE(playAndCompareWithDryInput(rack->player, *rack->instance).isEmpty())
        << "the rack plays again";
    EXPECT_EQ(bypass->getValue(), 0.0f);
    EXPECT_TRUE(noFaultsIn(rack->player.firstFault()));
}
