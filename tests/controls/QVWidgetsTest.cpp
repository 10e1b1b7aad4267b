/*
 * Tests the shared behaviour of the slider and button widget bases through two minimal subclasses
 * bound to fixture parameters. The tests call the controls' mouse handlers directly with synthetic
 * events, then compare the help texts that reach the fixture's listener, the mouse cursor, and the
 * normalised parameter value. The press helper records where the mouse went down, and dragTo and
 * release pass that point on as the event's mouse-down position, so every drag or release must
 * follow a press.
 */
#include "ControlTestSupport.h"
#include "QVButtonWidget.h"
#include "QVSliderWidget.h"
#include "SyntheticMouseEvent.h"

#include <gtest/gtest.h>

namespace
{
using Attachment = juce::AudioProcessorValueTreeState;

// The least a knob adds to its base: a help text and an attachment.
struct TestKnob final : QVSliderWidget
{
    // Base classes are built before members, so the attachment binds parameter id to a slider that
    // already exists, and it is destroyed before the slider base goes.
    TestKnob(juce::AudioProcessorValueTreeState& tree, const juce::String& id, juce::ActionListener& listener)
        : QVSliderWidget(tree, listener, juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox),
          attachment(tree, id, *this)
    {
        setHelpText("Test Knob");
        // A 100 by 100 knob puts the presses at {50, 50} on its centre.
        setSize(100, 100);
    }

    Attachment::SliderAttachment attachment;
};

struct TestSwitch final : QVButtonWidget
{
    TestSwitch(juce::AudioProcessorValueTreeState& tree, const juce::String& id,
               juce::ActionListener& listener)
        : QVButtonWidget(listener), attachment(tree, id, *this)
    {
        setHelpText("Test Switch");
        setSize(40, 40);
    }

    Attachment::ButtonAttachment attachment;
};

// ControlFixture is a base, so tree() and helpTexts are ready before the knob and switch members
// are built from them.
class ControlBases : public ::testing::Test, protected ControlFixture
{
protected:
    // A linear 0..1 parameter, default 0: the knob's proportion is its value.
    TestKnob knob{tree(), "drive1", helpTexts};
    TestSwitch toggle{tree(), "phase1", helpTexts};

    // The point {5, 5} lies inside both controls, so the same helpers hover either one.
    void enter(juce::Component& c) { c.mouseEnter(hoverEvent(c, {5, 5})); }
    void leave(juce::Component& c) { c.mouseExit(hoverEvent(c, {5, 5})); }

    void press(juce::Point<float> at, juce::ModifierKeys mods = {})
    {
        pressedAt = at;
        knob.mouseDown(syntheticMouseEvent(knob, at, mods));
    }
    // The event carries pressedAt as its mouse-down position, so the slider measures each drag
    // from the press and not from the previous drag.
    void dragTo(juce::Point<float> at) { knob.mouseDrag(syntheticMouseEvent(knob, at, pressedAt, {})); }
    void release(juce::Point<float> at) { knob.mouseUp(syntheticMouseEvent(knob, at, pressedAt, {})); }

    juce::Point<float> pressedAt;
};
} // namespace

TEST_F(ControlBases, KnobIsRotaryWithoutTextBoxOrSnapping)
{
    EXPECT_EQ(knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ(knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    // The whole range takes 625 pixels of drag, as the drag tests below trace.
    EXPECT_EQ(knob.getMouseDragSensitivity(), 625);
    EXPECT_FALSE(knob.getSliderSnapsToMousePosition());
    EXPECT_EQ(toggle.getButtonText(), juce::String());
}

TEST_F(ControlBases, EnteringSendsTheHelpTextAndLeavingTheEmptyText)
{
    // Both bases must behave alike, so the one loop runs over the knob and the switch.
    for (auto* control : std::initializer_list<juce::Component*>{&knob, &toggle})
    {
        helpTexts.messages.clear();
        enter(*control);
        leave(*control);
        // Entering sends the control's own text, and leaving sends an empty text that clears the
        // line.
        EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{control->getHelpText(), ""}));
    }
}

TEST_F(ControlBases, MovingStraightOntoAnotherControlLeavesItsText)
{
    enter(knob);
    leave(knob);
    enter(toggle);
    EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Test Knob", "", "Test Switch"}));
}

// Trace: the first entry sends "Test Knob"; the change to "" while over sends nothing; leaving
// sends ""; entering again sends the now empty text; the rename while over sends nothing; only the
// next entry sends "Renamed".
TEST_F(ControlBases, TextChangedWhileOverIsSentOnTheNextEntryOnly)
{
    enter(knob);
    knob.setHelpText("");
    EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Test Knob"}));
    leave(knob);
    enter(knob); // an empty help text clears the status line
    knob.setHelpText("Renamed");
    enter(knob);
    EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Test Knob", "", "", "Renamed"}));
}

TEST_F(ControlBases, HoveringASwitchLeavesItsStateAndHookAlone)
{
    int stateChanges = 0;
    toggle.onStateChange = [&] { ++stateChanges; };
    enter(toggle);
    EXPECT_EQ(toggle.getState(), juce::Button::buttonNormal);
    leave(toggle);
    EXPECT_EQ(stateChanges, 0);
}

// A control posts its help texts through its own broadcaster, so those still waiting when it
// goes go with it, while a control that stays delivers its own in order. (Whether it took the
// listener off its list first changes nothing here: JUCE delivers no message of a broadcaster
// that is gone.)
TEST_F(ControlBases, DestroyedControlDropsItsWaitingMessage)
{
    auto lateKnob = std::make_unique<TestKnob>(tree(), "drive2", helpTexts);
    auto lateSwitch = std::make_unique<TestSwitch>(tree(), "phase2", helpTexts);
    lateKnob->setHelpText("Late Knob");
    lateSwitch->setHelpText("Late Switch");
    for (auto* control :
         std::initializer_list<juce::Component*>{lateKnob.get(), &knob, lateSwitch.get(), &toggle})
    {
        enter(*control);
        leave(*control);
    }
    // The late controls' texts were posted but not yet delivered, so only the fixture's two
    // controls appear below.
    lateKnob.reset();
    lateSwitch.reset();
    EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Test Knob", "", "Test Switch", ""}));
}

TEST_F(ControlBases, CursorIsHiddenWhileTheKnobIsHeld)
{
    press({50, 50});
    EXPECT_EQ(knob.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NoCursor));
    release({50, 50});
    EXPECT_EQ(knob.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NormalCursor));
}

// Both movements count toward the value: 60 right plus 65 up is 125 pixels, 125 / 625 = 0.2, so
// 0.5 becomes 0.7.
TEST_F(ControlBases, DragFollowsRightAndUpwardMovementOver625Pixels)
{
    automate("drive1", 0.5f);
    press({50, 50});
    dragTo({110, -15}); // 60 right + 65 up
    EXPECT_NEAR(parameter("drive1").getValue(), 0.7f, 1.0e-6f);
    // The offset is measured from the press: -110 - 75 = -185 pixels, so the value is 0.5 - 0.296
    // = 0.204.
    dragTo({-60, 125}); // 110 left + 75 down from the press
    EXPECT_NEAR(parameter("drive1").getValue(), 0.5f - 185.0f / 625.0f, 1.0e-6f);
    release({-60, 125});
}

// The value follows the total offset from the press, clamped to 0..1, so at 650 it stays at 1,
// while 600 gives 600 / 625 = 0.96 and not 1 minus 50 pixels' worth.
TEST_F(ControlBases, WholeRangeTakes625PixelsAndTheExcessMustComeBack)
{
    press({0, 0});
    dragTo({625, 0});
    EXPECT_FLOAT_EQ(parameter("drive1").getValue(), 1.0f);
    dragTo({700, 0}); // 75 pixels past the end
    dragTo({650, 0});
    EXPECT_FLOAT_EQ(parameter("drive1").getValue(), 1.0f);
    dragTo({600, 0}); // 25 pixels back from the end
    EXPECT_NEAR(parameter("drive1").getValue(), 600.0f / 625.0f, 1.0e-6f);
    // Here the offset is 0 across and 625 down, that is -625, which clamps to the minimum.
    dragTo({0, 625}); // as far left and down takes it back to the minimum
    EXPECT_FLOAT_EQ(parameter("drive1").getValue(), 0.0f);
    release({0, 625});
}

TEST_F(ControlBases, DoubleClickAndAltClickReturnToTheDefault)
{
    struct Case
    {
        const char* how;
        juce::ModifierKeys modifiers; // of a single click; none means a double-click
        bool returnsToDefault;
    };
    const Case cases[]{
        {"double-click", {}, true},
        {"alt-click", juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier, true},
        {"alt-shift-click",
         juce::ModifierKeys::altModifier | juce::ModifierKeys::shiftModifier |
             juce::ModifierKeys::leftButtonModifier,
         false},
        {"plain click", juce::ModifierKeys::leftButtonModifier, false},
    };

    for (const auto& c : cases)
    {
        automate("drive1", 0.8f);
        // No modifier flags marks the double-click case.
        if (c.modifiers.getRawFlags() == 0)
        {
            // A click count of 2 makes this a double-click event at the press point.
            knob.mouseDoubleClick(syntheticMouseEvent(knob, {50, 50}, {50, 50}, {}, 2));
        }
        else
        {
            press({50, 50}, c.modifiers);
            release({50, 50});
        }
        EXPECT_FLOAT_EQ(parameter("drive1").getValue(), c.returnsToDefault ? 0.0f : 0.8f) << c.how;
        // Every gesture, whether or not it resets, must leave the cursor visible again.
        EXPECT_EQ(knob.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NormalCursor)) << c.how;
    }
}
