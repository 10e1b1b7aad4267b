/*
 * Tests the plug-in editor through EditorHarness, which opens it on a processor, sets parameters,
 * makes user clicks and drags, and pumps the editor's poll. The visibility tests build the
 * shown/hidden map each rack state should give and compare it with the editor's children. The
 * linking tests check when the editor copies a channel-1 edit to channel 2, using WriteCounter to
 * count the writes and gestures that reach a parameter. OpenOrClosed runs the same loads on two
 * processors, one with an open editor, and requires equal values afterwards. The read-out, zone
 * and focus tests check the gain labels, the tone-selector click zones, and that no child takes
 * the keyboard focus.
 */
#include "EditorHarness.h"
#include "QVAudioProcessorEditor.h"
#include "ShownTexts.h"
#include "StoredState.h"
#include "SyntheticMouseEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Layout = EditorHarness::Layout;

// Each stem becomes a parameter and child name once "1" or "2" is appended, as in "drive1"; these
// belong to unit 0.
const std::vector<std::string> krxStems{"buzz", "crunch", "drive", "high",  "level", "low",
                                        "mix",  "preamp", "punch", "phase", "bypass"};
// These stems and `zoneStems` name the controls shown when a channel's unit is 1.
const std::vector<std::string> ostrineStems{
    "presenceDrive", "amplifierDrive", "output",      "mixOstrine",  "highOstrine", "phaseOstrine",
    "bypassOstrine", "midBoostI",      "midBoostII",  "lowDrive",    "cleanAmp",    "brightSwitch",
    "vintageTube",   "speakerEdge",    "closeMiking", "sideSelector"};
const std::vector<std::string> zoneStems{"bass", "normal", "lead"};

// Only stereo-to-stereo has two inputs; mono-to-stereo counts as one input and two outputs.
int inputsOf(Layout layout)
{
    return layout == Layout::stereoToStereo ? 2 : 1;
}

int outputsOf(Layout layout)
{
    return layout == Layout::monoToMono ? 1 : 2;
}

struct RackState
{
    Layout layout;
    int amp1;
    int amp2;
    bool offline;

    // For example, mono-to-stereo with units 0 and 1 while offline reads "1 in, 2 out, units 0/1,
    // offline".
    std::string describe() const
    {
        return std::to_string(inputsOf(layout)) + " in, " + std::to_string(outputsOf(layout)) +
               " out, units " + std::to_string(amp1) + "/" + std::to_string(amp2) +
               (offline ? ", offline" : "");
    }
};

// Three layouts times two units per channel times offline or not gives 24 states, or 12 when
// offline is left out.
std::vector<RackState> everyRackState(bool withOffline)
{
    std::vector<RackState> states;
    for (const auto layout : {Layout::monoToMono, Layout::monoToStereo, Layout::stereoToStereo})
        for (const auto amp1 : {0, 1})
            for (const auto amp2 : {0, 1})
                for (const auto offline : {false, true})
                    if (withOffline || !offline)
                        states.push_back({layout, amp1, amp2, offline});
    return states;
}

// The children whose visibility differs from what the rack state gives them.
std::vector<std::string> visibilityMismatches(const EditorHarness& harness, const RackState& state,
                                              bool linkFollowsOffline = true)
{
    const auto stereoOut = outputsOf(state.layout) == 2;
    std::map<std::string, bool> expected;
    // These children are expected visible in every state; the rest depend on the layout, the units
    // or offline rendering.
    for (const auto* always : {"input", "output", "bypass", "insertL1", "insertR1", "cover1", "cover2"})
        expected[always] = true;
    expected["midSide"] = inputsOf(state.layout) == 2;
    expected["insertL2"] = expected["insertR2"] = stereoOut;
    // The link switch is meaningful only with two outputs and one unit on both channels;
    // `linkFollowsOffline` false expects it to stay shown during an offline render.
    expected["ampLink"] = stereoOut && state.amp1 == state.amp2 && !(linkFollowsOffline && state.offline);
    // The read-outs are expected hidden because no gain is changing in any of these states.
    expected["inputReadout"] = expected["outputReadout"] = false;
    for (const auto channel : {1, 2})
    {
        const auto digit = std::to_string(channel);
        // Channel 2's controls are expected only with two outputs; channel 1's are always
        // expected.
        const auto shown = channel == 1 || stereoOut;
        const auto unit = channel == 1 ? state.amp1 : state.amp2;
        for (const auto& stem : krxStems)
            expected[stem + digit] = shown && unit == 0;
        for (const auto* stems : {&ostrineStems, &zoneStems})
            for (const auto& stem : *stems)
                expected[stem + digit] = shown && unit == 1;
        // Both footswitches are on by default: the light is lit wherever its face shows.
        expected["light" + digit] = shown && unit == 1;
    }

    std::vector<std::string> mismatches;
    // The map iterates in name order, so the list of mismatches comes out sorted, and each entry
    // says which way the child is wrong.
    for (const auto& [name, visible] : expected)
        if (harness.child(name).isVisible() != visible)
            mismatches.push_back(name + (visible ? " hidden" : " shown"));
    return mismatches;
}

void expectVisibility(const EditorHarness& harness, const RackState& state, bool linkFollowsOffline = true)
{
    EXPECT_EQ(visibilityMismatches(harness, state, linkFollowsOffline), std::vector<std::string>{})
        << state.describe();
}

// Counts the writes to some parameters and the gestures begun on them, whichever thread makes
// them.
struct WriteCounter final : juce::AudioProcessorParameter::Listener
{
    // `indices` maps each parameter's index to its ID, because the listener callbacks receive only
    // the index.
    WriteCounter(PluginProcessor& processor, std::initializer_list<const char*> ids)
    {
        for (const auto* id : ids)
        {
            auto* parameter = processor.valueTreeState->getParameter(id);
            parameter->addListener(this);
            parameters.push_back(parameter);
            indices[parameter->getParameterIndex()] = id;
        }
    }

    ~WriteCounter() override
    {
        for (auto* parameter : parameters)
            parameter->removeListener(this);
    }

    // Only the parameters registered above call back, so each index is found in `indices`.
    void parameterValueChanged(int index, float) override { ++writes[indices[index]]; }
    // Only gesture starts are counted; the ends are ignored.
    void parameterGestureChanged(int index, bool starting) override
    {
        if (starting)
            ++gestures[indices[index]];
    }

    std::vector<juce::AudioProcessorParameter*> parameters;
    std::map<int, std::string> indices;
    std::map<std::string, int> writes;
    std::map<std::string, int> gestures;
};
} // namespace

TEST(PluginEditorVisibility, AnOpenedEditorShowsWhatTheLayoutAndUnitsGiveAMeaning)
{
    for (const auto& state : everyRackState(true))
    {
        EditorHarness harness(state.layout);
        // Offline is set before opening, so the editor sees it from its first layout.
        harness.processor->setNonRealtime(state.offline);
        harness.openWithUnits(static_cast<float>(state.amp1), static_cast<float>(state.amp2));
        expectVisibility(harness, state);
    }
}

// One editor steps through the states in turn, so each state is reached by changing the previous
// one rather than by opening afresh.
TEST(PluginEditorVisibility, FollowsLayoutAndUnitChangesAtTheNextPoll)
{
    EditorHarness harness;
    harness.open();
    for (const auto& state : everyRackState(false))
    {
        harness.setLayout(state.layout);
        harness.set("amp1", static_cast<float>(state.amp1));
        harness.set("amp2", static_cast<float>(state.amp2));
        // The next poll of the editor brings the change, however long a busy machine delays it.
        harness.waitUntil([&] { return visibilityMismatches(harness, state).empty(); });
        expectVisibility(harness, state);
    }
}

TEST(PluginEditorVisibility, AnOfflineRenderStartedLaterLeavesTheLinkSwitchUntilTheNextChange)
{
    EditorHarness harness;
    harness.openWithUnits(0.0f, 0.0f);
    // Offline starts after the editor has laid out units 0/0, so the link switch stays shown until
    // a unit change lays the rack out again.
    harness.processor->setNonRealtime(true);
    EditorHarness::tick();
    expectVisibility(harness, {Layout::stereoToStereo, 0, 0, true}, false);

    // The unit changes end on units 1/1; after them, the offline render hides the link switch as
    // in the default expectation.
    harness.set("amp2", 1.0f);
    harness.set("amp2", 0.0f);
    harness.set("amp1", 1.0f);
    harness.set("amp2", 1.0f);
    const RackState changed{Layout::stereoToStereo, 1, 1, true};
    harness.waitUntil([&] { return visibilityMismatches(harness, changed).empty(); });
    expectVisibility(harness, changed);
}

TEST(PluginEditorVisibility, TheOstrineLightFollowsItsFootswitchOnlyWhileItsFaceShows)
{
    EditorHarness harness;
    harness.openWithUnits(1.0f, 0.0f);

    // With channel 1 on unit 1, switching its footswitch off hides the light and changes the help
    // text; switching it on again reverses both.
    harness.set("bypassOstrine1", 0.0f);
    EXPECT_FALSE(harness.child("light1").isVisible());
    EXPECT_EQ(harness.child("bypassOstrine1").getHelpText(), "Unit OFF");
    harness.set("bypassOstrine1", 1.0f);
    EXPECT_TRUE(harness.child("light1").isVisible());
    EXPECT_EQ(harness.child("bypassOstrine1").getHelpText(), "Unit ON");

    // Channel 2 shows the KRX-1: its Ostrine footswitch changes its text, its light stays off.
    harness.set("bypassOstrine2", 0.0f);
    harness.set("bypassOstrine2", 1.0f);
    EXPECT_FALSE(harness.child("light2").isVisible());
    EXPECT_EQ(harness.child("bypassOstrine2").getHelpText(), "Unit ON");

    harness.set("bypass2", 0.0f);
    EXPECT_EQ(harness.child("bypass2").getHelpText(), "Unit OFF");
}

namespace
{
// Gives channel 1 and channel 2 different settings of both units.
void setChannelsApart(const EditorHarness& harness)
{
    // Each pair of values differs, so any copy from channel 1 to channel 2 shows up as equal
    // values.
    for (const auto& [id, channel1, channel2] :
         std::vector<std::tuple<std::string, float, float>>{{"drive", 0.7f, 0.1f},
                                                            {"preamp", -0.5f, 0.5f},
                                                            {"phase", 1.0f, 0.0f},
                                                            {"bypass", 0.0f, 1.0f},
                                                            {"presenceDrive", 0.9f, 0.2f},
                                                            {"sideSelector", 2.0f, 0.0f},
                                                            {"cleanAmp", 1.0f, 0.0f},
                                                            {"bypassOstrine", 0.0f, 1.0f}})
    {
        harness.set(id + "1", channel1);
        harness.set(id + "2", channel2);
    }
}

// Exact comparison is enough, because a copy writes channel 1's value unchanged.
bool channelsEqual(const EditorHarness& harness, const std::vector<std::string>& stems)
{
    for (const auto& stem : stems)
        if (harness.raw(stem + "1") != harness.raw(stem + "2"))
            return false;
    return true;
}

void expectChannelsEqual(const EditorHarness& harness, const std::vector<std::string>& stems, bool equal,
                         const std::string& trace)
{
    for (const auto& stem : stems)
        EXPECT_EQ(harness.raw(stem + "1") == harness.raw(stem + "2"), equal) << stem << ", " << trace;
}

// The 61 parameters' values.
std::map<juce::String, float> allValues(const PluginProcessor& processor)
{
    // Only ranged parameters are collected, keyed by ID and converted out of 0..1 into their own
    // units.
    std::map<juce::String, float> values;
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(parameter))
            values[ranged->getParameterID()] = ranged->convertFrom0to1(ranged->getValue());
    return values;
}

const std::vector<std::string> krxApart{"drive", "preamp", "phase", "bypass"};
const std::vector<std::string> ostrineApart{"presenceDrive", "sideSelector", "cleanAmp", "bypassOstrine"};
} // namespace

TEST(PluginEditorLinking, OpeningTheWindowChangesNoValue)
{
    for (const auto unit : {0, 1})
    {
        EditorHarness harness;
        setChannelsApart(harness);
        // Both channels are opened on the same unit, the case where linking could apply, and still
        // no value may be copied.
        harness.openWithUnits(static_cast<float>(unit), static_cast<float>(unit));
        EditorHarness::tick();

        const auto trace = "unit " + std::to_string(unit);
        expectChannelsEqual(harness, krxApart, false, trace);
        expectChannelsEqual(harness, ostrineApart, false, trace);
    }
}

TEST(PluginEditorLinking, NeverOverwritesChannel2WhereLinkingDoesNotApply)
{
    struct Case
    {
        const char* name;
        Layout layout;
        bool offline;
        float link;
        float amp2;
    };
    const std::vector<Case> cases{{"mono output", Layout::monoToMono, false, 1.0f, 0.0f},
                                  {"offline render", Layout::stereoToStereo, true, 1.0f, 0.0f},
                                  {"link off", Layout::stereoToStereo, false, 0.0f, 0.0f},
                                  {"different units", Layout::stereoToStereo, false, 1.0f, 1.0f}};
    // Each case turns off a different one of the conditions linking needs: two outputs, a realtime
    // render, the link switch, and one unit on both channels.
    for (const auto& c : cases)
    {
        EditorHarness harness(c.layout);
        harness.processor->setNonRealtime(c.offline);
        setChannelsApart(harness);
        harness.set("ampLink", c.link);
        harness.openWithUnits(0.0f, c.amp2);
        EditorHarness::tick();
        expectChannelsEqual(harness, krxApart, false, c.name);

        // Nor by the user moving channel-1 controls, nor (where the link is on) by the link
        // switch turned off and on again by automation.
        if (c.link != 0.0f)
        {
            harness.set("ampLink", 0.0f);
            harness.set("ampLink", 1.0f);
        }
        // The drag must move `drive1` off 0.7, and the two clicks return `phase1` to 1, while
        // channel 2 keeps 0.1 and 0.
        harness.userDrag("drive1", 100.0f);
        harness.userClick("phase1");
        harness.userClick("phase1");
        EditorHarness::tick();
        EXPECT_NE(harness.raw("drive1"), 0.7f) << c.name;
        EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.1f) << c.name;
        EXPECT_FLOAT_EQ(harness.raw("phase1"), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(harness.raw("phase2"), 0.0f) << c.name;
    }
}

TEST(PluginEditorLinking, AUsersEditReachesTheOtherChannelOnceWithoutPingPong)
{
    EditorHarness harness;
    harness.openWithUnits(0.0f, 0.0f);
    EditorHarness::tick();

    struct Case
    {
        const char* moved;
        const char* partner;
        bool knob;
    };
    for (const auto& c : std::vector<Case>{{"drive2", "drive1", true},
                                           {"drive1", "drive2", true},
                                           {"phase1", "phase2", false},
                                           {"phase2", "phase1", false}})
    {
        // A fresh counter per case counts writes from this edit only; one write to each side means
        // the partner's copy did not write back to the moved control.
        WriteCounter counter(*harness.processor, {c.moved, c.partner});
        if (c.knob)
            harness.userDrag(c.moved, 150.0f);
        else
            harness.userClick(c.moved);
        // The copy may arrive on a later poll, so the test waits for it before counting.
        harness.waitUntil([&] { return harness.raw(c.partner) == harness.raw(c.moved); });
        // Long enough for a copy back and the editor's polls, were there any.
        EditorHarness::tick();

        EXPECT_EQ(harness.raw(c.partner), harness.raw(c.moved)) << c.moved;
        EXPECT_EQ(counter.writes[c.moved], 1) << c.moved;
        EXPECT_EQ(counter.writes[c.partner], 1) << c.moved;
    }
}

TEST(PluginEditorLinking, AutomationOfOneChannelStaysOnItsChannel)
{
    EditorHarness harness;
    harness.openWithUnits(1.0f, 1.0f);
    EditorHarness::tick();
    const auto before = allValues(*harness.processor);

    // The writes on another thread and on the message thread are automation, not user edits, so
    // neither may reach the other channel.
    std::thread(
        [&]
        {
            harness.set("presenceDrive1", 0.3f);
            harness.set("cleanAmp2", 1.0f);
        })
        .join();
    harness.set("sideSelector2", 2.0f);
    EditorHarness::tick();
    // The knob shows the automated value after the poll, while every other channel's value stays
    // as it was before.
    EXPECT_FLOAT_EQ(static_cast<float>(harness.knob("presenceDrive1").getValue()), 0.3f);
    EXPECT_FLOAT_EQ(harness.raw("presenceDrive2"), before.at("presenceDrive2"));
    EXPECT_FLOAT_EQ(harness.raw("cleanAmp1"), before.at("cleanAmp1"));
    EXPECT_FLOAT_EQ(harness.raw("sideSelector1"), before.at("sideSelector1"));
}

TEST(PluginEditorLinking, TheUserLinkingTheChannelsBringsChannel2Along)
{
    EditorHarness harness;
    // The link is off and the units differ when the editor opens, so nothing is copied at the
    // start.
    setChannelsApart(harness);
    harness.set("ampLink", 0.0f);
    harness.openWithUnits(0.0f, 1.0f);
    EditorHarness::tick();
    expectChannelsEqual(harness, krxApart, false, "link off, different units");

    // Turning the link on with different units copies nothing.
    harness.userClick("ampLink");
    EditorHarness::tick();
    EXPECT_FLOAT_EQ(harness.raw("ampLink"), 1.0f);
    expectChannelsEqual(harness, krxApart, false, "different units");

    // Automation that brings the units together copies nothing either...
    harness.set("amp2", 0.0f);
    EditorHarness::tick();
    expectChannelsEqual(harness, krxApart, false, "units joined by automation");

    // ...but the user choosing channel 1's unit for channel 2 does: channel 1's settings win.
    harness.set("amp2", 1.0f);
    // `amp2` returns to 1, then the user picks `krx1Item` for channel 2, which expects both
    // channels on unit 0 afterwards; only the KRX settings are then copied, and the Ostrine ones
    // stay apart.
    harness.userChooseUnit("insertL2", UnitInsert::krx1Item);
    harness.waitUntil([&] { return channelsEqual(harness, krxApart); });
    expectChannelsEqual(harness, krxApart, true, "same units");
    expectChannelsEqual(harness, ostrineApart, false, "same units");

    // Linked and on one unit: the user turning the link off and on copies channel 1 again.
    harness.userClick("ampLink");
    harness.set("drive2", 0.05f);
    EditorHarness::tick();
    EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.05f);
    // Turning the link on again copies `drive1`'s 0.7 over the 0.05 that automation wrote to
    // `drive2` while the link was off.
    harness.userClick("ampLink");
    harness.waitUntil([&] { return harness.raw("drive2") == 0.7f; });
    EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.7f);

    // The link switch following automation copies nothing.
    harness.set("drive2", 0.05f);
    harness.set("ampLink", 0.0f);
    harness.set("ampLink", 1.0f);
    EditorHarness::tick();
    EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.05f);
}

TEST(PluginEditorLinking, AnOfflineRenderStopsTheCopying)
{
    EditorHarness harness;
    harness.openWithUnits(0.0f, 0.0f);
    harness.processor->setNonRealtime(true);
    // During the offline render neither the drag nor the click is copied; `drive2` and `phase2`
    // stay at 0.
    harness.userDrag("drive1", 200.0f);
    harness.userClick("phase1");
    EditorHarness::tick();
    EXPECT_GT(harness.raw("drive1"), 0.0f);
    EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.0f);
    EXPECT_FLOAT_EQ(harness.raw("phase1"), 1.0f);
    EXPECT_FLOAT_EQ(harness.raw("phase2"), 0.0f);

    // Its end copies nothing of its own; the next edit is linked again.
    harness.processor->setNonRealtime(false);
    EditorHarness::tick();
    EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.0f);
    // `phase1` went 0→1 offline; these two clicks take it 1→0→1, and each is copied, so `phase2`
    // ends at 1.
    harness.userClick("phase1");
    harness.userClick("phase1");
    EXPECT_FLOAT_EQ(harness.raw("phase2"), 1.0f);
}

// One click on a unit's switch while the channels are linked. A click changes the switch's
// press state before its toggle state, and that message carries the state before the click: the
// twin is written only with the final state, as one gesture, and not at all when it holds that
// already (as it does whenever the two differed before the click). Whether the mouse, an
// accessibility client's press or its toggle makes the click, it is the user's edit.
TEST(PluginEditorLinking, OneClickOnALinkedSwitchWritesItsTwinOnceWithTheFinalState)
{
    struct Click
    {
        const char* how;
        std::function<void(const EditorHarness&, const char*)> make;
    };
    // The same switch click is made in three ways, all of which must count as a user edit.
    const Click clicks[]{
        {"the mouse", [](const EditorHarness& harness, const char* name) { harness.clickNow(name); }},
        {"an accessibility press",
         [](const EditorHarness& harness, const char* name) { harness.button(name).triggerClick(); }},
        {"an accessibility toggle",
         [](const EditorHarness& harness, const char* name)
         {
             auto& control = dynamic_cast<QVButtonWidget&>(harness.button(name));
             EXPECT_TRUE(control.createAccessibilityHandler()->getActions().invoke(
                 juce::AccessibilityActionType::toggle));
         }},
    };
    struct Switch
    {
        float unit;
        const char* clicked;
        const char* twin;
    };
    // Clicking channel 1's KRX switch copies 1→2, and clicking channel 2's Ostrine footswitch
    // copies 2→1, so both directions are checked.
    const Switch switches[]{{0.0f, "bypass1", "bypass2"}, {1.0f, "bypassOstrine2", "bypassOstrine1"}};
    struct States
    {
        float clicked;
        float twin;
    };
    // All four starting pairs of clicked and twin states.
    const States states[]{{1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};

    for (const auto& unitSwitch : switches)
    {
        EditorHarness harness;
        harness.set("ampLink", 1.0f);
        harness.openWithUnits(unitSwitch.unit, unitSwitch.unit);
        for (const auto& click : clicks)
            for (const auto& before : states)
            {
                const auto trace = std::string(unitSwitch.clicked) + " clicked by " + click.how + ", from " +
                                   std::to_string(before.clicked) + "/" + std::to_string(before.twin);
                // The starting states are set by automation, before the counter exists, so only
                // writes caused by the click are counted.
                harness.set(unitSwitch.clicked, before.clicked);
                harness.set(unitSwitch.twin, before.twin);

                WriteCounter counter(*harness.processor, {unitSwitch.twin});
                click.make(harness, unitSwitch.clicked);
                // Until the press state has come back, a tenth of a second after the click.
                ASSERT_TRUE(dispatchMessagesUntilTimerFires(150));

                const auto after = 1.0f - before.clicked;
                EXPECT_FLOAT_EQ(harness.raw(unitSwitch.clicked), after) << trace;
                EXPECT_FLOAT_EQ(harness.raw(unitSwitch.twin), after) << trace;
                // For example, from 0/0 the click gives 1, which the twin lacks, so one write and
                // one gesture are expected; from 0/1 the twin already holds 1, so none are.
                const auto written = before.twin == after ? 0 : 1;
                EXPECT_EQ(counter.writes[unitSwitch.twin], written) << trace;
                EXPECT_EQ(counter.gestures[unitSwitch.twin], written) << trace;
            }
    }
}

namespace
{
std::vector<std::string> differences(const std::map<juce::String, float>& open,
                                     const std::map<juce::String, float>& closed)
{
    std::vector<std::string> found;
    // Every ID in `closed` is looked up in `open`; both processors have the same parameters, so
    // `at` finds each one.
    for (const auto& [id, value] : closed)
        if (open.at(id) != value)
            found.push_back(id.toStdString() + " " + std::to_string(open.at(id)) +
                            " (closed: " + std::to_string(value) + ")");
    return found;
}

// A preset file with a few values: the two channels of both units apart, linked.
juce::File writePreset(const juce::File& folder, const juce::String& name, const storedState::Values& values)
{
    // The preset is written under the given name with a ".preset" extension in the folder.
    const auto file = folder.getChildFile(name + ".preset");
    storedState::preset(name, values)->writeTo(file);
    return file;
}

// With the link on, both channels on one unit and the channels apart, a load could tempt the open
// editor to copy channel 1 over channel 2.
const storedState::Values linkedKrxApart{{"ampLink", 1.0f}, {"amp1", 0.0f},   {"amp2", 0.0f},
                                         {"drive1", 0.2f},  {"drive2", 0.8f}, {"phase1", 1.0f},
                                         {"phase2", 0.0f},  {"input", 0.5f}};
const storedState::Values linkedOstrineApart{
    {"ampLink", 1.0f},        {"amp1", 1.0f},          {"amp2", 1.0f},          {"presenceDrive1", 0.2f},
    {"presenceDrive2", 0.8f}, {"sideSelector1", 0.0f}, {"sideSelector2", 2.0f}, {"cleanAmp1", 1.0f}};

// Runs the same loads with the window closed and open, and compares the values after each.
class OpenOrClosed
{
public:
    OpenOrClosed()
    {
        // Only `open` gets an editor; `closed` never does, so it serves as the reference.
        open.open();
        settle();
    }

    // Runs one load on both processors; the open one's editor then takes every message and
    // polls, and nothing may differ.
    void load(const std::string& name, const std::function<void(PluginProcessor&)>& loading)
    {
        loading(*closed.processor);
        loading(*open.processor);
        settle();
        EXPECT_EQ(differences(allValues(*open.processor), allValues(*closed.processor)),
                  std::vector<std::string>{})
            << name;
    }

    EditorHarness closed;
    EditorHarness open;

private:
    // The poll is called directly rather than waited for; the messages before it feed it, and the
    // messages after it deliver anything it posted.
    void settle() const
    {
        dispatchPendingMessages();
        open.editor->timerCallback();
        dispatchPendingMessages();
    }
};
} // namespace

TEST(PluginEditorLinking, LoadsGiveTheSameValuesWithTheWindowOpenAsClosed)
{
    OpenOrClosed both;
    // The temporary file's name is used for a directory, which holds the presets written below and
    // is deleted at the end.
    const auto folder = juce::File::createTempFile("presets");
    ASSERT_TRUE(folder.createDirectory());

    for (int index = 0; index < both.closed.processor->presetManager->factoryPresets.size(); ++index)
        both.load("factory preset " + std::to_string(index),
                  [&](PluginProcessor& processor) { processor.presetManager->loadFactoryPreset(index); });

    for (const auto* values : {&linkedKrxApart, &linkedOstrineApart})
    {
        const auto preset = writePreset(folder, "Apart", *values);
        both.load("linked user preset",
                  [&](PluginProcessor& processor) { processor.presetManager->loadPreset(preset); });

        const auto state = storedState::hostBlob(*storedState::preset("Restored", *values));
        both.load("host state on the message thread", [&](PluginProcessor& processor)
                  { processor.setStateInformation(state.getData(), static_cast<int>(state.getSize())); });
        // The restore runs on a thread joined before `settle`, so the open editor meets the change
        // only at its poll.
        both.load(
            "host state on a host thread",
            [&](PluginProcessor& processor)
            {
                std::thread(
                    [&]
                    { processor.setStateInformation(state.getData(), static_cast<int>(state.getSize())); })
                    .join();
            });
    }

    // Two partial presets in a row.
    const auto first =
        writePreset(folder, "First",
                    {{"ampLink", 1.0f}, {"amp1", 0.0f}, {"amp2", 0.0f}, {"drive1", 0.3f}, {"drive2", 0.6f}});
    // The second preset leaves `ampLink` and the units as the first set them, so the two loads
    // together decide the linking state.
    const auto second =
        writePreset(folder, "Second", {{"preamp1", 0.4f}, {"preamp2", -0.4f}, {"drive2", 0.9f}});
    both.load("first partial preset",
              [&](PluginProcessor& processor) { processor.presetManager->loadPreset(first); });
    both.load("second partial preset",
              [&](PluginProcessor& processor) { processor.presetManager->loadPreset(second); });

    folder.deleteRecursively();
}

TEST(PluginEditorLinking, AZoneClickTakesWhenThePollComesBeforeTheMessageLoop)
{
    EditorHarness harness;
    harness.openWithUnits(1.0f, 1.0f);
    EditorHarness::tick();

    for (const auto& [zone, value] : std::vector<std::pair<const char*, float>>{
             {"bass2", 0.0f}, {"lead2", 2.0f}, {"normal1", 1.0f}, {"bass1", 0.0f}})
    {
        // Calling `onClick` and then the poll before any message is dispatched checks that the
        // poll does not undo the zone's write.
        harness.button(zone).onClick();
        harness.editor->timerCallback();
        dispatchPendingMessages();
        EXPECT_FLOAT_EQ(harness.raw("sideSelector1"), value) << zone;
        EXPECT_FLOAT_EQ(harness.raw("sideSelector2"), value) << zone;
    }
}

TEST(PluginEditorReadouts, ShowTheGainWhileItChangesOnAHostThreadAndHideAtTheGestureEnd)
{
    EditorHarness harness;
    harness.open();
    auto& input = *harness.processor->valueTreeState->getParameter("input");
    auto& inputReadout = harness.readout("inputReadout");
    auto& outputReadout = harness.readout("outputReadout");

    // The gesture opened on a host thread is left open, so the input read-out stays shown until
    // the gesture ends.
    std::thread(
        [&]
        {
            input.beginChangeGesture();
            input.setValueNotifyingHost(input.convertTo0to1(0.5f));
        })
        .join();
    harness.waitUntil([&] { return inputReadout.isVisible(); });
    EXPECT_TRUE(inputReadout.isVisible());
    EXPECT_EQ(inputReadout.getText(), "-6.0 dB");
    EXPECT_FALSE(outputReadout.isVisible());

    std::thread([&] { input.endChangeGesture(); }).join();
    harness.waitUntil([&] { return !inputReadout.isVisible(); });
    EXPECT_FALSE(inputReadout.isVisible());
    EXPECT_EQ(inputReadout.getText(), "");

    // Automation without a gesture shows the output read-out for a short while only.
    const ShownTexts shown(outputReadout);
    // An output of 2.0 with no gesture is expected to show "6.0 dB", then hide once the idle time
    // has passed.
    std::thread([&] { harness.set("output", 2.0f); }).join();
    harness.waitUntil([&] { return !shown.texts.isEmpty(); });
    EXPECT_EQ(shown.texts, juce::StringArray("6.0 dB"));
    EXPECT_TRUE(harness.waitUntil([&] { return !outputReadout.isVisible(); }));
}

TEST(PluginEditorReadouts, LoadsAndRestoresThatLeaveTheGainsShowNothing)
{
    EditorHarness harness;
    harness.open();
    auto& processor = *harness.processor;
    processor.presetManager->loadFactoryPreset(0);
    EditorHarness::tick();

    const ShownTexts input(harness.readout("inputReadout"));
    const ShownTexts output(harness.readout("outputReadout"));
    // The same preset again (as the arrows step back and forth), and the state saved and
    // restored on a host's thread: every value is told again, none changes.
    processor.presetManager->loadFactoryPreset(0);
    juce::MemoryBlock saved;
    processor.getStateInformation(saved);
    std::thread([&] { processor.setStateInformation(saved.getData(), static_cast<int>(saved.getSize())); })
        .join();
    EditorHarness::tick();
    EXPECT_TRUE(input.texts.isEmpty()) << input.texts.joinIntoString(", ");
    EXPECT_TRUE(output.texts.isEmpty()) << output.texts.joinIntoString(", ");
}

// The read-outs keep no timer of their own: the editor's poll brings them what the host's
// threads changed, both gains at one poll.
TEST(PluginEditorReadouts, TheEditorsPollBringsTheHostsChangesToBothReadOuts)
{
    EditorHarness harness;
    harness.open();
    std::thread(
        [&]
        {
            harness.set("input", 0.5f);
            harness.set("output", 2.0f);
        })
        .join();

    // One direct poll, with no messages dispatched, must bring both recorded gains to their
    // labels.
    harness.editor->timerCallback();
    EXPECT_TRUE(harness.readout("inputReadout").isVisible());
    EXPECT_EQ(harness.readout("inputReadout").getText(), "-6.0 dB");
    EXPECT_TRUE(harness.readout("outputReadout").isVisible());
    EXPECT_EQ(harness.readout("outputReadout").getText(), "6.0 dB");
}

TEST(PluginEditorReadouts, DraggingRackInShowsItsReadOutUntilTheRelease)
{
    EditorHarness harness;
    harness.open();
    auto& knob = harness.knob("input");
    auto& readout = harness.readout("inputReadout");
    const juce::Point<float> start{100.0f, 25.0f};
    const juce::ModifierKeys leftButton{juce::ModifierKeys::leftButtonModifier};

    // Pressing alone changes no value and shows nothing; the drags move 150 and then 300 pixels to
    // the left.
    knob.mouseDown(syntheticMouseEvent(knob, start, start, leftButton));
    EXPECT_FALSE(readout.isVisible());
    knob.mouseDrag(syntheticMouseEvent(knob, start + juce::Point<float>(-150.0f, 0.0f), start, leftButton));
    EXPECT_TRUE(readout.isVisible());
    const auto firstText = readout.getText();
    EXPECT_TRUE(firstText.endsWith(" dB")) << firstText;
    knob.mouseDrag(syntheticMouseEvent(knob, start + juce::Point<float>(-300.0f, 0.0f), start, leftButton));
    EXPECT_NE(readout.getText(), firstText);
    // The read-out shows the same text the parameter gives for its current value.
    EXPECT_EQ(readout.getText(),
              harness.processor->valueTreeState->getParameter("input")->getCurrentValueAsText());

    knob.mouseUp(syntheticMouseEvent(knob, start + juce::Point<float>(-300.0f, 0.0f), start, leftButton));
    EXPECT_FALSE(readout.isVisible());
    EXPECT_EQ(readout.getText(), "");
    EXPECT_FALSE(harness.readout("outputReadout").isVisible());
}

TEST(PluginEditorZones, AClickSetsItsChannelsToneSelectorAndLinksIt)
{
    EditorHarness harness;
    harness.openWithUnits(1.0f, 1.0f);

    struct Case
    {
        const char* zone;
        float value;
    };
    for (const auto& c :
         std::vector<Case>{{"bass2", 0.0f}, {"lead1", 2.0f}, {"normal2", 1.0f}, {"lead2", 2.0f}})
    {
        // Units 1/1 are linked, so a zone click on either channel sets both selectors; the zone
        // button itself must not stay toggled on.
        harness.button(c.zone).triggerClick();
        harness.waitUntil(
            [&]
            { return harness.raw("sideSelector1") == c.value && harness.raw("sideSelector2") == c.value; });
        EXPECT_FLOAT_EQ(harness.raw("sideSelector1"), c.value) << c.zone;
        EXPECT_FLOAT_EQ(harness.raw("sideSelector2"), c.value) << c.zone;
        EXPECT_FALSE(harness.button(c.zone).getToggleState()) << c.zone;
    }

    // The zone of the position already shown changes nothing and tells nobody.
    WriteCounter counter(*harness.processor, {"sideSelector1", "sideSelector2"});
    // `lead1` matches the position the last case left, 2, so no write reaches either selector.
    harness.button("lead1").triggerClick();
    EditorHarness::tick();
    EXPECT_TRUE(counter.writes.empty());
}

TEST(PluginEditorZones, TheToneSelectorNeverTakesTheMouse)
{
    for (const auto amp2 : {0.0f, 1.0f})
    {
        EditorHarness harness;
        harness.openWithUnits(1.0f, amp2);

        for (const auto channel : {1, 2})
        {
            const auto digit = std::to_string(channel);
            const auto& selector = harness.child("sideSelector" + digit);
            const auto& cover = harness.child("cover" + digit);
            // With channel 2 on unit 0, its zones are hidden and the cover must take every point
            // over the selector.
            const auto zonesShown = channel == 1 || amp2 == 1.0f;
            // The scan covers the selector's columns and reaches 20 pixels above and below it, and
            // the selector itself is never the component hit.
            for (int y = selector.getY() - 20; y < selector.getBottom() + 20; ++y)
                for (int x = selector.getX(); x < selector.getRight(); ++x)
                {
                    const auto* hit = harness.editor->getComponentAt(x, y);
                    EXPECT_NE(hit, &selector) << x << ", " << y;
                    if (!zonesShown && selector.getBounds().contains(x, y))
                    {
                        EXPECT_EQ(hit, &cover) << x << ", " << y;
                    }
                }

            // The gaps between the zones over the knob belong to the cover.
            const auto top = selector.getY();
            // These two points lie in gaps between the zones, and the three below lie inside the
            // lead, normal and bass zones.
            EXPECT_EQ(harness.editor->getComponentAt(263, top + 31), &cover);
            EXPECT_EQ(harness.editor->getComponentAt(263, top + 70), &cover);
            if (zonesShown)
            {
                EXPECT_EQ(harness.editor->getComponentAt(225, top + 10), &harness.child("lead" + digit));
                EXPECT_EQ(harness.editor->getComponentAt(263, top + 50), &harness.child("normal" + digit));
                EXPECT_EQ(harness.editor->getComponentAt(285, top + 100), &harness.child("bass" + digit));
            }
        }
    }
}

namespace
{
// The search walks every descendant depth-first; each hit records the component's type name and
// help text so a failure names it.
std::vector<std::string> focusTakers(const juce::Component& component)
{
    std::vector<std::string> found;
    if (component.getWantsKeyboardFocus())
        found.push_back(typeid(component).name() + (": " + component.getHelpText().toStdString()));
    for (const auto* child : component.getChildren())
    {
        const auto below = focusTakers(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
} // namespace

// A plug-in's keys belong to its host: nothing in the window, the frame's buttons and panels
// included, takes the keyboard focus when clicked (Return would toggle the switch clicked last).
TEST(PluginEditorKeys, NothingInTheWindowTakesTheKeyboardFocus)
{
    // Showing the menu, the about panel and the update notice first adds their children, so they
    // are searched too.
    PluginProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> window(processor.createEditor());
    auto& frame = dynamic_cast<QVAudioProcessorEditor&>(*window).getFrame();
    frame.showMenu();
    frame.showAbout();
    frame.showUpdateNotice();
    EXPECT_EQ(focusTakers(*window), std::vector<std::string>{});
}
