#include "AudioThread.h"
#include "HostState.h"
#include "ParameterValues.h"
#include "ValidatorTest.h"

namespace
{
// Values must come back as stored: only float rounding may differ between two restores.
constexpr float sameValue = 1e-6f;

// An instance that a session has prepared and plays.
struct Session
{
    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<BlockPlayer> player;
};

class State : public ValidatorTest
{
protected:
    Session openSession(const juce::MemoryBlock* stateToLoad = nullptr)
    {
        Session session;
        session.instance = createInstance();
        if (session.instance == nullptr)
            return session;
        // A host loading a project restores the state before it prepares.
        if (stateToLoad != nullptr)
            HostState::restore(*session.instance, *stateToLoad);
        session.player = std::make_unique<BlockPlayer>(*session.instance, nextSeed());
        session.player->prepare(48000.0, 256);
        return session;
    }

    // What the host reads once a block has played: LV2 reports the plug-in's values back
    // in the block after a change.
    static ParameterValues valuesAfterABlock(Session& session)
    {
        session.player->play(256, BlockPlayer::Signal::noise);
        dispatchMessages(5);
        return ParameterValues::read(*session.instance);
    }

    ParameterValues setRandomValues(Session& session)
    {
        ParameterValues::random(*session.instance, random).applyTo(*session.instance);
        return valuesAfterABlock(session);
    }
};
} // namespace

// Random values are saved; a used instance that has moved on and a fresh one that a
// project opens both come back to them, equal to each other, and saving a restored
// instance keeps them.
TEST_F(State, RestoresOnAUsedAndOnAFreshInstance)
{
    for (int round = 0; round < 3 * rounds(); ++round)
    {
        auto used = openSession();
        ASSERT_NE(used.instance, nullptr);
        const auto saved = setRandomValues(used);
        const auto state = HostState::save(*used.instance);

        setRandomValues(used);
        HostState::restore(*used.instance, state);
        const auto restoredUsed = valuesAfterABlock(used);
        EXPECT_TRUE(noFaultsIn(restoredUsed.restoredDifferencesFrom(saved, *used.instance)))
            << "a used instance restored other values";

        auto fresh = openSession(&state);
        ASSERT_NE(fresh.instance, nullptr);
        const auto restoredFresh = valuesAfterABlock(fresh);
        EXPECT_TRUE(noFaultsIn(restoredFresh.restoredDifferencesFrom(saved, *fresh.instance)))
            << "a fresh instance restored other values";

        const auto savedAgain = HostState::save(*fresh.instance);
        setRandomValues(fresh);
        HostState::restore(*fresh.instance, savedAgain);
        const auto restoredAgain = valuesAfterABlock(fresh);

        // After a restore the host reads exactly the restored values, whatever it had set
        // before: a used instance as a fresh one, and a state saved after a restore alike.
        EXPECT_TRUE(noFaultsIn(restoredUsed.differencesFrom(restoredFresh, *used.instance, sameValue)))
            << "a used and a fresh instance restored the same state differently";
        EXPECT_TRUE(noFaultsIn(restoredAgain.differencesFrom(restoredFresh, *fresh.instance, sameValue)))
            << "the state saved after a restore holds other values";
        EXPECT_TRUE(noFaultsIn(used.player->firstFault()));
        EXPECT_TRUE(noFaultsIn(fresh.player->firstFault()));
    }
}

// Hosts save and recall states while the audio thread plays on.
TEST_F(State, RestoresWhileAudioPlays)
{
    auto session = openSession();
    ASSERT_NE(session.instance, nullptr);
    AudioThread audio(*session.player, BlockPlayer::Signal::noise, nextSeed());
    // Values set by the host reach the plug-in with the next blocks; a host that restores
    // before they arrive has them applied after the restore.
    const auto settle = [&audio]
    {
        const auto start = audio.blocksPlayed();
        do
            dispatchMessages(10);
        while (audio.blocksPlayed() < start + 2);
    };

    for (int round = 0; round < 5 * rounds(); ++round)
    {
        ParameterValues::random(*session.instance, random).applyTo(*session.instance);
        settle();
        const auto saved = ParameterValues::read(*session.instance);
        const auto state = HostState::save(*session.instance);

        ParameterValues::random(*session.instance, random).applyTo(*session.instance);
        settle();
        HostState::restore(*session.instance, state);
        settle();
        EXPECT_TRUE(noFaultsIn(
            ParameterValues::read(*session.instance).restoredDifferencesFrom(saved, *session.instance)))
            << "in round " << round;
    }
    EXPECT_GT(audio.stop(), 0);
    EXPECT_TRUE(noFaultsIn(session.player->firstFault()));
}

// A VST3 host also keeps states as preset files of the format's own.
TEST_F(State, PresetFilesRestore)
{
    if (options().format != "VST3")
        GTEST_SKIP() << "only VST3 hosts keep presets in files of the format's own";

    for (int round = 0; round < 2 * rounds(); ++round)
    {
        auto session = openSession();
        ASSERT_NE(session.instance, nullptr);
        const auto saved = setRandomValues(session);
        const auto preset = HostState::savePresetFile(*session.instance);
        ASSERT_TRUE(preset.has_value());
        EXPECT_GT(preset->getSize(), 0u);

        setRandomValues(session);
        EXPECT_TRUE(HostState::restorePresetFile(*session.instance, *preset));
        EXPECT_TRUE(noFaultsIn(valuesAfterABlock(session).restoredDifferencesFrom(saved, *session.instance)));

        auto fresh = openSession();
        ASSERT_NE(fresh.instance, nullptr);
        EXPECT_TRUE(HostState::restorePresetFile(*fresh.instance, *preset));
        EXPECT_TRUE(noFaultsIn(valuesAfterABlock(fresh).restoredDifferencesFrom(saved, *fresh.instance)));
    }
}
