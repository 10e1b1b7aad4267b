// Linking while the host works on threads of its own: its automation and its restores reach the
// window's controls later, through the message loop. These tests also run in the
// ThreadSanitizer build.
#include "EditorHarness.h"
#include "StoredState.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

// The user presses a channel-1 knob and holds the mouse still while the host automates that
// knob's parameter from its own thread: the knob shows the host's values, and none of them is
// copied to channel 2. A press is no edit; what the user's own move then sets is.
TEST(PluginEditorLinking, AKnobHeldStillPassesNoneOfTheHostsAutomationToTheOtherChannel)
{
    EditorHarness harness;
    harness.set("ampLink", 1.0f);
    harness.set("drive1", 0.5f);
    harness.set("drive2", 0.5f);
    harness.openWithUnits(0.0f, 0.0f);
    EditorHarness::tick();

    auto& knob = harness.knob("drive1");
    const auto press = knob.getLocalBounds().getCentre().toFloat();
    const juce::ModifierKeys leftButton{juce::ModifierKeys::leftButtonModifier};
    knob.mouseDown(syntheticMouseEvent(knob, press, press, leftButton));
    for (const auto automated : {0.6f, 0.75f, 0.9f})
    {
        std::thread([&] { harness.set("drive1", automated); }).join();
        ASSERT_TRUE(harness.waitUntil([&] { return knob.getValue() == static_cast<double>(automated); }));
    }
    EditorHarness::tick();
    EXPECT_FLOAT_EQ(harness.raw("drive2"), 0.5f);

    // 100 pixels up from the press: the value at the press and 100 / 625 of the range.
    const auto moved = press.translated(0.0f, -100.0f);
    knob.mouseDrag(syntheticMouseEvent(knob, moved, press, leftButton));
    knob.mouseUp(syntheticMouseEvent(knob, moved, press, leftButton));
    EXPECT_TRUE(harness.waitUntil([&] { return harness.raw("drive2") == harness.raw("drive1"); }));
    EXPECT_NEAR(harness.raw("drive1"), 0.66f, 0.01f);
}

namespace
{
// A user's action on the open window, and what the parameters hold afterwards.
struct ActionAfterARestore
{
    const char* name;
    storedState::Values before;
    storedState::Values restored;
    std::function<void(const EditorHarness&)> act;
    storedState::Values after;
};
} // namespace

// A host restores a state on its own thread, and the user acts before the window's controls
// have followed it. Linking takes what the parameters hold: LINK clicked on links the channels
// at channel 1's restored value, and a unit chosen that joins the channels after a restore that
// turned LINK off copies nothing, though the switch still shows LINK on.
TEST(PluginEditorLinking, ActionsBeforeTheWindowFollowedARestoreLinkWhatTheParametersHold)
{
    const ActionAfterARestore cases[]{
        {"LINK clicked on",
         {{"ampLink", 0.0f}, {"amp1", 0.0f}, {"amp2", 0.0f}},
         {{"ampLink", 0.0f}, {"amp1", 0.0f}, {"amp2", 0.0f}, {"drive1", 0.3f}, {"drive2", 0.8f}},
         [](const EditorHarness& harness) { harness.clickNow("ampLink"); },
         {{"ampLink", 1.0f}, {"drive1", 0.3f}, {"drive2", 0.3f}}},
        {"a unit chosen that joins the channels",
         {{"ampLink", 1.0f}, {"amp1", 0.0f}, {"amp2", 1.0f}, {"phase1", 1.0f}, {"phase2", 0.0f}},
         {{"ampLink", 0.0f}, {"amp1", 0.0f}, {"amp2", 1.0f}, {"phase1", 1.0f}, {"phase2", 0.0f}},
         [](const EditorHarness& harness) { harness.userChooseUnit("insertL2", UnitInsert::krx1Item); },
         {{"ampLink", 0.0f}, {"amp2", 0.0f}, {"phase1", 1.0f}, {"phase2", 0.0f}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EditorHarness harness;
        for (const auto& [id, value] : c.before)
            harness.set(id, value);
        harness.open();
        EditorHarness::tick();
        const auto linkShown = harness.button("ampLink").getToggleState();

        const auto state = storedState::hostBlob(*storedState::preset("Restored", c.restored));
        std::thread(
            [&]
            { harness.processor->setStateInformation(state.getData(), static_cast<int>(state.getSize())); })
            .join();
        ASSERT_EQ(harness.button("ampLink").getToggleState(), linkShown) << "the window followed already";
        c.act(harness);
        EditorHarness::tick();

        for (const auto& [id, value] : c.after)
            EXPECT_FLOAT_EQ(harness.raw(id), value) << id;
    }
}
