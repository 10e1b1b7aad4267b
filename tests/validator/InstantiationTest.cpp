#include "ValidatorTest.h"

#include <set>
#include <thread>
#include <vector>

namespace
{
constexpr int parameterCount = 61;

// What a host reads of a new instance before it plays: name, buses, parameters.
void expectItsIdentity(juce::AudioPluginInstance& instance, const juce::String& format)
{
    EXPECT_EQ(instance.getName(), "QV Ventrex Rack");
    EXPECT_EQ(instance.getTotalNumInputChannels(), 2);
    EXPECT_EQ(instance.getTotalNumOutputChannels(), 2);
    EXPECT_TRUE(instance.hasEditor());
    EXPECT_FALSE(instance.acceptsMidi());
    EXPECT_FALSE(instance.producesMidi());
    EXPECT_GE(instance.getLatencySamples(), 0);
    EXPECT_GE(instance.getTailLengthSeconds(), 0.0);

    const auto& parameters = instance.getParameters();
    if (format == "LV2")
    {
        // JUCE's LV2 hosting adds the port that enables the plug-in as the host's bypass, and
        // lists the plug-in's own parameters by their identifiers.
        ASSERT_EQ(parameters.size(), parameterCount + 1);
        ASSERT_NE(instance.getBypassParameter(), nullptr);
    }
    else
    {
        ASSERT_EQ(parameters.size(), parameterCount);
        EXPECT_EQ(instance.getBypassParameter(), parameters.getLast())
            << "the host's bypass is the last parameter";
    }

    std::set<juce::String> names;
    for (const auto* parameter : parameters)
    {
        const auto name = parameter->getName(1024);
        EXPECT_TRUE(name.isNotEmpty());
        if (parameter != instance.getBypassParameter() || format != "LV2")
        {
            EXPECT_TRUE(names.insert(name).second) << "two parameters are named " << name;
        }
        for (const auto value : {parameter->getValue(), parameter->getDefaultValue()})
        {
            EXPECT_GE(value, 0.0f) << name;
            EXPECT_LE(value, 1.0f) << name;
        }
        EXPECT_NEAR(parameter->getValue(), parameter->getDefaultValue(), 1e-6f)
            << name << " starts at its default";
        for (const auto value : {0.0f, 0.5f, 1.0f})
            EXPECT_TRUE(parameter->getText(value, 1024).isNotEmpty()) << name << " at " << value;
    }
}

juce::String firstDifference(const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
{
    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
        for (int i = 0; i < expected.getNumSamples(); ++i)
            if (actual.getSample(channel, i) != expected.getSample(channel, i))
                return "channel " + juce::String(channel) + " sample " + juce::String(i) + " plays " +
                       juce::String(actual.getSample(channel, i)) + " instead of " +
                       juce::String(expected.getSample(channel, i));
    return {};
}

class Instantiation : public ValidatorTest
{
protected:
    // A new instance plays a few blocks of noise with finite output, as a host's first
    // playback does, from the calling thread; it is prepared and released on the message
    // thread, as JUCE's hosting wants.
    static void playBriefly(juce::AudioPluginInstance& instance, juce::int64 seed)
    {
        BlockPlayer player(instance, seed);
        onMessageThread([&] { player.prepare(44100.0, 256); });
        player.playFor(2048, 256, BlockPlayer::Signal::noise);
        EXPECT_TRUE(noFaultsIn(player.firstFault()));
        onMessageThread([&] { instance.releaseResources(); });
    }
};
} // namespace

// Every scan, each with a new format object as a host's scanner uses, finds the bundle's one
// effect with the same identity.
TEST_F(Instantiation, EveryScanFindsTheOneEffect)
{
    for (int scan = 0; scan < 3 * rounds(); ++scan)
    {
        const auto found = host().scan();
        ASSERT_EQ(found.size(), 1);
        const auto& description = *found[0];
        EXPECT_EQ(description.name, "QV Ventrex Rack");
        EXPECT_EQ(description.pluginFormatName, options().format);
        EXPECT_FALSE(description.isInstrument);
        EXPECT_EQ(description.numInputChannels, 2);
        EXPECT_EQ(description.numOutputChannels, 2);
        EXPECT_TRUE(description.isDuplicateOf(host().description()));
    }
    const auto& description = host().description();
    if (options().format == "VST3")
    {
        EXPECT_EQ(description.manufacturerName, "Quovane");
        EXPECT_EQ(description.version, "1.0.1");
    }
}

TEST_F(Instantiation, RepeatedlyOnTheMessageThread)
{
    for (int round = 0; round < 4 * rounds(); ++round)
    {
        const auto instance = createInstance();
        ASSERT_NE(instance, nullptr);
        expectItsIdentity(*instance, options().format);
        playBriefly(*instance, nextSeed());
    }
}

// A host may create and play an instance on threads of its own while its message thread goes
// on: JUCE's hosting passes the creation to the message thread, and what a format wants done
// there (looking at the editor, preparing, releasing, and deleting: JUCE's LV2 instance has an
// async updater of its own) the host does there too.
TEST_F(Instantiation, RepeatedlyFromOtherThreads)
{
    // JUCE's format passes such a creation on through a weak reference to itself, which it
    // makes on first use without a lock: the first creation from another thread goes alone.
    runOnOtherThread(
        [&]
        {
            auto instance = createInstance();
            EXPECT_NE(instance, nullptr);
            onMessageThread([&] { instance.reset(); });
        });

    for (int round = 0; round < 2 * rounds(); ++round)
    {
        const auto seeds = std::vector<juce::int64>{nextSeed(), nextSeed()};
        runOnOtherThread(
            [&]
            {
                std::vector<std::thread> threads;
                for (const auto seed : seeds)
                    threads.emplace_back(
                        [&, seed]
                        {
                            auto instance = createInstance();
                            if (instance == nullptr)
                                return;
                            onMessageThread([&] { expectItsIdentity(*instance, options().format); });
                            playBriefly(*instance, seed);
                            onMessageThread([&] { instance.reset(); });
                        });
                for (auto& thread : threads)
                    thread.join();
            });
    }
}

// Several instances live side by side in a session and share whatever the plug-in keeps
// per process; each plays on, whichever goes first, and instances set up alike play alike.
TEST_F(Instantiation, SeveralInstancesLiveSideBySide)
{
    for (int round = 0; round < rounds(); ++round)
    {
        std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;
        std::vector<std::unique_ptr<BlockPlayer>> players;
        const auto sameInput = nextSeed();
        for (int i = 0; i < 3; ++i)
        {
            instances.push_back(createInstance());
            ASSERT_NE(instances.back(), nullptr);
            players.push_back(std::make_unique<BlockPlayer>(*instances.back(), sameInput));
            players.back()->prepare(48000.0, 128);
        }

        // Neither the first nor the last made goes first.
        for (const auto leaving : {1, 0, 2})
        {
            for (int block = 0; block < 8; ++block)
            {
                const BlockPlayer* first = nullptr;
                for (auto& player : players)
                {
                    if (player == nullptr)
                        continue;
                    player->play(128, BlockPlayer::Signal::noise);
                    EXPECT_TRUE(noFaultsIn(player->firstFault()));
                    if (first == nullptr)
                    {
                        first = player.get();
                        continue;
                    }
                    EXPECT_TRUE(noFaultsIn(firstDifference(first->lastOutput(), player->lastOutput())))
                        << "instances set up alike play differently";
                }
            }
            players[static_cast<size_t>(leaving)].reset();
            instances[static_cast<size_t>(leaving)].reset();
        }
    }
}
