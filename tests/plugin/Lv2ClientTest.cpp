// The LV2 as a host runs it: JUCE's LV2 wrapper with the rack's processor, played by a small
// host of our own. These tests also run in the ThreadSanitizer build: the window's edits are
// handed to the host's audio thread.
#include "EditorHarness.h"
#include "Lv2ClientHost.h"
#include "UnitInsert.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string_view>
#include <thread>

namespace
{
// A fifth of a second: long enough for the units to fade in or out after a switch.
constexpr int settleBlocks = static_cast<int>(0.2 * Lv2ClientHost::sampleRate) / Lv2ClientHost::blockSize;

juce::Button& buttonOf(const Lv2ClientHost& host, std::string_view name)
{
    return dynamic_cast<juce::Button&>(editorChild(host.editor(), name));
}

// A click as the host's window delivers it to a switch, then the host's idle callback.
void click(Lv2ClientHost& host, std::string_view name)
{
    buttonOf(host, name).triggerClick();
    host.idle();
}

// A knob dragged up with the mouse.
void drag(const Lv2ClientHost& host, std::string_view name)
{
    dragUp(editorChild(host.editor(), name), 40.0f);
}

float rawValue(const Lv2ClientHost& host, const char* id)
{
    return host.processor().valueTreeState->getRawParameterValue(id)->load();
}

// What the user does in the plug-in's window, on the thread that shows it.
struct UserEdit
{
    const char* name;
    std::function<void(Lv2ClientHost&)> make;
};

const UserEdit userEdits[]{
    {"a click on BYPASS", [](Lv2ClientHost& host) { click(host, "bypass"); }},
    {"a click on the link switch", [](Lv2ClientHost& host) { click(host, "ampLink"); }},
    {"Rack In's knob dragged", [](Lv2ClientHost& host) { drag(host, "input"); }},
    {"an Ostrine knob dragged", [](Lv2ClientHost& host) { drag(host, "presenceDrive1"); }},
    {"a unit chosen in an insert's menu", [](Lv2ClientHost& host)
     { dynamic_cast<UnitInsert&>(editorChild(host.editor(), "insertL1")).choose(UnitInsert::krx1Item); }},
    {"a factory preset loaded",
     [](Lv2ClientHost& host) { host.processor().presetManager->loadFactoryPreset(2); }},
    {"a parameter set on the message thread", [](Lv2ClientHost& host)
     { host.processor().valueTreeState->getParameter("midSide")->setValueNotifyingHost(1.0f); }},
};

// What the host does itself, and so knows of already.
struct HostChange
{
    const char* name;
    std::function<void(Lv2ClientHost&, const Lv2ClientHost::SavedState&)> make;
};

const HostChange hostChanges[]{
    {"automation of the rack's parameters",
     [](Lv2ClientHost& host, const Lv2ClientHost::SavedState&)
     {
         host.setParameter("input", 2.0f);
         host.setParameter("amp1", 0.0f);
         host.setParameter("drive1", 7.5f);
         host.setParameter("bypass", 1.0f);
     }},
    {"the Enabled port at 0",
     [](Lv2ClientHost& host, const Lv2ClientHost::SavedState&) { host.setEnabled(false); }},
    {"the Enabled port back at 1",
     [](Lv2ClientHost& host, const Lv2ClientHost::SavedState&) { host.setEnabled(true); }},
    {"a state restored on the window's thread",
     [](Lv2ClientHost& host, const Lv2ClientHost::SavedState& state) { host.restoreState(state); }},
    {"automation of the rack's parameters again",
     [](Lv2ClientHost& host, const Lv2ClientHost::SavedState&)
     {
         host.setParameter("output", 0.5f);
         host.setParameter("midSide", 1.0f);
     }},
    {"a state restored on another thread", [](Lv2ClientHost& host, const Lv2ClientHost::SavedState& state)
     { std::thread([&] { host.restoreState(state); }).join(); }},
};
} // namespace

// Each edit in the window makes the plug-in tell the host that its state changed, once, with
// the next block: the host marks its project modified.
TEST(Lv2Client, EachEditInTheWindowTellsTheHost)
{
    Lv2ClientHost host;
    host.openWindow();
    EXPECT_EQ(host.playOnAudioThread(4).stateChanges, 0) << "opening the window";

    for (const auto& edit : userEdits)
    {
        SCOPED_TRACE(edit.name);
        edit.make(host);
        host.idle();
        EXPECT_EQ(host.playOnAudioThread(1).stateChanges, 1);
        host.idle();
        EXPECT_EQ(host.playOnAudioThread(2).stateChanges, 0) << "told again";
    }
}

namespace
{
// What the plug-in tells the host once the window has followed the values it shows, its poll
// included: its controls must not hand them back as edits.
Lv2ClientHost::Messages messagesOnceTheWindowFollowed(Lv2ClientHost& host)
{
    auto messages = host.playOnAudioThread(2);
    if (!dispatchMessagesUntilTimerFires(3 * PluginEditor::pollMilliseconds))
        ADD_FAILURE() << "the window hung";
    messages.add(host.playOnAudioThread(2));
    return messages;
}
} // namespace

// The host's automation (from its audio thread), its "Enabled" port and the states it restores
// are not told back to it, even while the window shows them; nor is opening the window on a
// project's state, as a host does when it loads a project with the window open.
TEST(Lv2Client, TheHostsOwnChangesAreNotToldBack)
{
    Lv2ClientHost host;
    host.setParameter("input", 1.535f);
    host.setParameter("bypass", 1.0f);
    host.setParameter("amp2", 0.0f);
    host.setParameter("closeMiking1", 1.0f);
    host.playOnAudioThread(1);
    const auto saved = host.saveState();
    host.openWindow();
    EXPECT_EQ(messagesOnceTheWindowFollowed(host).stateChanges, 0) << "the window opened on a project";

    for (const auto& change : hostChanges)
    {
        SCOPED_TRACE(change.name);
        change.make(host, saved);
        EXPECT_EQ(messagesOnceTheWindowFollowed(host).stateChanges, 0);
    }
}

// The user clicks BYPASS while the host keeps the plug-in enabled: the button lights, the dry
// signal comes out and stays, the host hears of the switch; a second click brings the rack back.
TEST(Lv2Client, BypassInTheWindowBypassesTheRackAndStaysLit)
{
    Lv2ClientHost host;
    host.openWindow();
    host.playOnAudioThread(settleBlocks);
    ASSERT_FALSE(host.lastBlockWasDry()) << "the rack plays its units";

    click(host, "bypass");
    const auto bypassed = host.playOnAudioThread(settleBlocks);
    host.idle();
    EXPECT_TRUE(host.lastBlockWasDry());
    EXPECT_TRUE(buttonOf(host, "bypass").getToggleState()) << "BYPASS went out";
    EXPECT_EQ(rawValue(host, "bypass"), 1.0f);
    ASSERT_EQ(bypassed.parameters.count("bypass"), 1U) << "the host did not hear of the switch";
    EXPECT_EQ(bypassed.parameters.at("bypass"), 1.0f);

    click(host, "bypass");
    host.playOnAudioThread(settleBlocks);
    host.idle();
    EXPECT_FALSE(host.lastBlockWasDry()) << "the rack does not play again";
    EXPECT_FALSE(buttonOf(host, "bypass").getToggleState());
}

// A host that disables the plug-in through its "Enabled" port gets the dry signal; the rack's
// BYPASS button is left as it was and still works, and the rack plays once the host enables it.
TEST(Lv2Client, TheEnabledPortAt0GivesTheDrySignalAndLeavesBypassAlone)
{
    Lv2ClientHost host;
    host.setEnabled(false);
    host.openWindow();
    const auto disabled = host.playOnAudioThread(settleBlocks);
    host.idle();
    EXPECT_TRUE(host.lastBlockWasDry());
    EXPECT_EQ(disabled.parameters.count("bypass"), 0U) << "the port moved the rack's bypass";
    EXPECT_FALSE(buttonOf(host, "bypass").getToggleState()) << "BYPASS lit by the port";

    for (const auto lit : {true, false})
    {
        SCOPED_TRACE(lit ? "BYPASS clicked on" : "BYPASS clicked off");
        click(host, "bypass");
        host.playOnAudioThread(4);
        host.idle();
        EXPECT_TRUE(host.lastBlockWasDry());
        EXPECT_EQ(buttonOf(host, "bypass").getToggleState(), lit);
        EXPECT_EQ(rawValue(host, "bypass"), lit ? 1.0f : 0.0f);
    }

    host.setEnabled(true);
    host.playOnAudioThread(settleBlocks);
    EXPECT_FALSE(host.lastBlockWasDry()) << "enabled again, the rack does not play";
}

namespace
{
// The host's audio thread, playing until it is stopped and switching the plug-in off and on
// through its "Enabled" port now and then; it counts the plug-in's notices that its state
// changed. It sends no parameter messages: JUCE 7.0.5's LV2 wrapper marks those with a flag of
// its own that the window's edits read unguarded on their thread, a race of the wrapper's that
// ThreadSanitizer would report here.
class PlayingAudioThread
{
public:
    explicit PlayingAudioThread(Lv2ClientHost& host)
        : thread(
              [this, &host]
              {
                  for (int block = 0; playing; ++block)
                  {
                      host.setEnabled(block % 64 < 48);
                      notices += host.play().stateChanges;
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  }
              })
    {
    }

    ~PlayingAudioThread()
    {
        playing = false;
        thread.join();
    }

    int stateChanges() const { return notices.load(); }

private:
    std::atomic<bool> playing{true};
    std::atomic<int> notices{0};
    std::thread thread;
};
} // namespace

// Edits in the window while the host's audio thread plays: each one reaches the host with a
// block soon after.
TEST(Lv2Client, EditsReachTheHostWhileItPlays)
{
    Lv2ClientHost host;
    host.openWindow();
    const PlayingAudioThread audio(host);

    for (int edit = 0; edit < 20; ++edit)
    {
        const auto before = audio.stateChanges();
        click(host, edit % 2 == 0 ? "bypass" : "ampLink");
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangLimitMilliseconds);
        while (audio.stateChanges() == before && std::chrono::steady_clock::now() < end)
        {
            host.idle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GT(audio.stateChanges(), before) << "edit " << edit << " never reached the host";
    }
}

// The user holds a knob still in the window while the host automates that knob's parameter, the
// channels linked: what reaches the knob from the host is no edit, so the host hears of no state
// change and the other channel keeps its value.
TEST(Lv2Client, AKnobHeldWhileTheHostAutomatesItTellsTheHostNothing)
{
    Lv2ClientHost host;
    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>>{
             {"ampLink", 1.0f}, {"amp1", 0.0f}, {"amp2", 0.0f}, {"drive1", 0.5f}, {"drive2", 0.5f}})
        host.setParameter(id, value);
    host.playOnAudioThread(1);
    host.openWindow();
    messagesOnceTheWindowFollowed(host);

    juce::Component& knob = editorChild(host.editor(), "drive1");
    const auto press = knob.getLocalBounds().getCentre().toFloat();
    knob.mouseDown(syntheticMouseEvent(knob, press));
    Lv2ClientHost::Messages told;
    for (const auto automated : {0.6f, 0.7f, 0.8f, 0.9f})
    {
        host.setParameter("drive1", automated);
        told.add(messagesOnceTheWindowFollowed(host));
    }
    knob.mouseUp(syntheticMouseEvent(knob, press));
    told.add(messagesOnceTheWindowFollowed(host));

    EXPECT_EQ(told.stateChanges, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(dynamic_cast<juce::Slider&>(knob).getValue()), 0.9f);
    EXPECT_FLOAT_EQ(rawValue(host, "drive2"), 0.5f);
}
