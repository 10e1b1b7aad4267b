#include "AudioThread.h"
#include "HostState.h"
#include "ParameterValues.h"
#include "ValidatorTest.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace
{
using Editor = ValidatorTest;

// A host's plug-in window: the editor that the instance made, shown on the desktop.
class PluginWindow final : public juce::DocumentWindow
{
public:
    explicit PluginWindow(juce::AudioProcessorEditor& editor)
        : juce::DocumentWindow("QV Ventrex Rack", juce::Colours::black, 0, true)
    {
        setContentNonOwned(&editor, true);
        setTopLeftPosition(40, 40);
        setVisible(true);
    }
};

// A host thread that moves every parameter at random, as automation read from a track.
class AutomationThread
{
public:
    AutomationThread(juce::AudioProcessor& instance, juce::int64 seed)
        : thread(
              [this, &instance, seed]
              {
                  juce::Random random(seed);
                  while (running)
                  {
                      ParameterValues::random(instance, random).applyTo(instance);
                      ++moves;
                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                  }
              })
    {
    }

    ~AutomationThread() { stop(); }

    int stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
        return moves;
    }

private:
    std::atomic<bool> running{true};
    std::atomic<int> moves{0};
    std::thread thread;
};

// Without DISPLAY JUCE would try ":0", which may be another X server, met without the X error
// handling the validator sets up for its own display.
bool hasDisplay()
{
    const auto* display = std::getenv("DISPLAY");
    return display != nullptr && *display != 0 &&
           juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}
} // namespace

// The user opens and closes the plug-in's window while the song plays and a track's
// automation moves every parameter; a project state is recalled while it is open.
TEST_F(Editor, OpensAndClosesWhileAudioPlaysAndAThreadAutomates)
{
    if (!options().withDisplay || !hasDisplay())
        GTEST_SKIP() << "needs a display: run with --with-display and VENTREX_TEST_DISPLAY set";

    const auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    ASSERT_TRUE(instance->hasEditor());
    BlockPlayer player(*instance, nextSeed());
    player.prepare(44100.0, 512);
    const auto state = HostState::save(*instance);

    AudioThread audio(player, BlockPlayer::Signal::noise, nextSeed());
    AutomationThread automation(*instance, nextSeed());
    for (int round = 0; round < 3 * rounds(); ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor(instance->createEditorIfNeeded());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(instance->getActiveEditor(), editor.get());
        auto window = std::make_unique<PluginWindow>(*editor);
        dispatchMessages(300);
        EXPECT_GT(editor->getWidth(), 0);
        EXPECT_GT(editor->getHeight(), 0);
        EXPECT_TRUE(window->isOnDesktop());

        HostState::restore(*instance, state);
        dispatchMessages(100);

        window.reset();
        editor.reset();
        EXPECT_EQ(instance->getActiveEditor(), nullptr);
        dispatchMessages(50);
    }
    EXPECT_GT(automation.stop(), 0);
    EXPECT_GT(audio.stop(), 0);
    EXPECT_TRUE(noFaultsIn(player.firstFault()));
}
