#include "ParameterValues.h"
#include "ValidatorTest.h"

namespace
{
using Lifecycle = ValidatorTest;

const double sampleRates[]{44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0};
const int blockSizes[]{1, 16, 64, 256, 512, 1024, 4096};

template <typename Table> auto pick(const Table& table, juce::Random& random)
{
    return table[random.nextInt(static_cast<int>(std::size(table)))];
}

// The fade-in of a unit that starts from silence lasts 0.2 s.
constexpr double fadeInSeconds = 0.2;
} // namespace

// A host stops and starts playback, changes the device's rate and block size and renders
// offline: it releases and prepares again, sometimes prepares again without releasing,
// sometimes releases twice. The plug-in keeps its settings and, once a unit has faded in, plays on.
TEST_F(Lifecycle, ReleasesAndPreparesAgain)
{
    const auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    BlockPlayer player(*instance, nextSeed());
    player.prepare(44100.0, 512);
    const auto readAfterABlock = [&]
    {
        player.play(player.preparedBlockSize, BlockPlayer::Signal::sine);
        dispatchMessages(5);
        return ParameterValues::read(*instance);
    };

    for (const auto withDefaults : {true, false})
    {
        if (!withDefaults)
            ParameterValues::random(*instance, random, ParameterValues::Bypass::off).applyTo(*instance);
        const auto settings = readAfterABlock();

        for (int round = 0; round < 4 * rounds(); ++round)
        {
            const auto sampleRate = pick(sampleRates, random);
            const auto blockSize = pick(blockSizes, random);
            const auto offline = random.nextInt(4) == 0;
            SCOPED_TRACE("prepared for " + juce::String(sampleRate) + " Hz, blocks of " +
                         juce::String(blockSize) + (offline ? ", offline" : ""));
            switch (random.nextInt(3))
            {
            case 0:
                instance->releaseResources();
                break;
            case 1:
                instance->releaseResources();
                instance->releaseResources();
                break;
            default:
                break; // prepared again without a release
            }
            // Now and then the host renders offline.
            instance->setNonRealtime(offline);
            player.prepare(sampleRate, blockSize);
            player.playFor(player.seconds(fadeInSeconds + 0.05), blockSize, BlockPlayer::Signal::sine);
            const auto peak = player.playFor(player.seconds(0.05), blockSize, BlockPlayer::Signal::sine);

            EXPECT_TRUE(noFaultsIn(player.firstFault()));
            if (withDefaults)
            {
                EXPECT_GT(peak, 0.01f) << "the default rack went silent";
            }
            // JUCE's LV2 hosting makes the plug-in anew for each preparation and restores its state.
            EXPECT_TRUE(noFaultsIn(readAfterABlock().restoredDifferencesFrom(settings, *instance)))
                << "settings changed by preparing again";
        }
    }
    instance->releaseResources();
}

// A host prepares again or closes the plug-in right after automation has moved its
// parameters, at any moment of the plug-in's own timers, which pass the new values on in
// the background. JUCE's LV2 hosting even makes the plug-in anew at each preparation.
TEST_F(Lifecycle, PreparesAgainAndClosesRightAfterAutomation)
{
    auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    auto player = std::make_unique<BlockPlayer>(*instance, nextSeed());
    player->prepare(48000.0, 256);

    for (int round = 0; round < 30 * rounds(); ++round)
    {
        ParameterValues::random(*instance, random).applyTo(*instance);
        player->playFor(1024, 256, BlockPlayer::Signal::noise);
        EXPECT_TRUE(noFaultsIn(player->firstFault()));
        dispatchMessages(random.nextInt(120));

        if (round % 5 == 4)
        {
            player.reset();
            instance = createInstance();
            ASSERT_NE(instance, nullptr);
            player = std::make_unique<BlockPlayer>(*instance, nextSeed());
        }
        player->prepare(round % 2 == 0 ? 44100.0 : 48000.0, 256);
    }
}
