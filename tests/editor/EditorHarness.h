#pragma once

#include "FindInside.h"
#include "MessagePump.h"
#include "PluginEditor.h"
#include "PluginProcessor.h"
#include "SyntheticMouseEvent.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

// The editor's 75 children, named by the parameter each binds, in the order the editor adds
// them, which is also their order from back to front.
inline constexpr std::array<std::string_view, 75> editorChildNames{
    "input",        "output",         "midSide",         "ampLink",         "bypass",
    "insertL1",     "insertR1",       "insertL2",        "insertR2",        "buzz1",
    "crunch1",      "drive1",         "high1",           "level1",          "low1",
    "mix1",         "preamp1",        "punch1",          "phase1",          "bypass1",
    "buzz2",        "crunch2",        "drive2",          "high2",           "level2",
    "low2",         "mix2",           "preamp2",         "punch2",          "phase2",
    "bypass2",      "presenceDrive1", "amplifierDrive1", "output1",         "mixOstrine1",
    "highOstrine1", "phaseOstrine1",  "bypassOstrine1",  "midBoostI1",      "midBoostII1",
    "lowDrive1",    "cleanAmp1",      "brightSwitch1",   "vintageTube1",    "speakerEdge1",
    "closeMiking1", "sideSelector1",  "presenceDrive2",  "amplifierDrive2", "output2",
    "mixOstrine2",  "highOstrine2",   "phaseOstrine2",   "bypassOstrine2",  "midBoostI2",
    "midBoostII2",  "lowDrive2",      "cleanAmp2",       "brightSwitch2",   "vintageTube2",
    "speakerEdge2", "closeMiking2",   "sideSelector2",   "light1",          "light2",
    "inputReadout", "outputReadout",  "cover1",          "cover2",          "bass1",
    "normal1",      "lead1",          "bass2",           "normal2",         "lead2"};

// The editor's child of the given name.
inline juce::Component& editorChild(const PluginEditor& editor, std::string_view name)
{
    const auto found = std::find(editorChildNames.begin(), editorChildNames.end(), name);
    if (found == editorChildNames.end())
        throw std::logic_error("no such child");
    return *editor.getChildComponent(static_cast<int>(found - editorChildNames.begin()));
}

// A knob dragged up with the mouse by the given number of pixels (down when negative).
inline void dragUp(juce::Component& knob, float pixels)
{
    const auto start = knob.getLocalBounds().getCentre().toFloat();
    const auto end = start + juce::Point<float>(0.0f, -pixels);
    const juce::ModifierKeys leftButton{juce::ModifierKeys::leftButtonModifier};
    knob.mouseDown(syntheticMouseEvent(knob, start, start, leftButton));
    knob.mouseDrag(syntheticMouseEvent(knob, end, start, leftButton));
    knob.mouseUp(syntheticMouseEvent(knob, end, start, leftButton));
}

// A processor with a chosen bus layout and an editor opened on it, as a host would.
class EditorHarness
{
public:
    enum class Layout
    {
        monoToMono,
        monoToStereo,
        stereoToStereo
    };

    explicit EditorHarness(Layout layout = Layout::stereoToStereo);

    void setLayout(Layout layout);
    void open();
    // Selects the two channels' units ("amp1", "amp2"), then opens the editor.
    void openWithUnits(float amp1, float amp2);
    void close();

    juce::Component& child(std::string_view name) const;
    juce::Slider& knob(std::string_view name) const;
    juce::Button& button(std::string_view name) const;
    juce::Label& readout(std::string_view name) const;

    // The user's own edits, as the mouse makes them: a knob dragged up by the given number of
    // pixels (down when negative), a switch clicked, a unit chosen in an insert's menu
    // ("insertL2", UnitInsert::krx1Item). Each returns once the messages it posted are delivered.
    void userDrag(std::string_view knobName, float pixels) const;
    void userClick(std::string_view switchName) const;
    void userChooseUnit(std::string_view insertName, int item) const;
    // A click of the mouse on a switch, its press and release handled at once: before anything
    // already waiting in the message loop, and without delivering what the click posts.
    void clickNow(std::string_view switchName) const;

    // Sets a parameter to a value of its own range, as host automation does.
    void set(const juce::String& id, float rawValue) const;
    float raw(const juce::String& id) const;

    // Lets the message loop run until the editor has polled a few times, however late a busy
    // machine runs its timer: the wait before checking that something did not happen.
    static void tick();
    // Lets the message loop run until the condition holds, however long a busy machine holds
    // back the editor's polls and the controls' notifications.
    template <typename Condition> static bool waitUntil(Condition&& condition)
    {
        return dispatchMessagesUntil(std::forward<Condition>(condition));
    }

    // The editor's own painting (rack and faces) without its children.
    juce::Image paintBackground() const;

    std::unique_ptr<PluginProcessor> processor = std::make_unique<PluginProcessor>();
    std::unique_ptr<PluginEditor> editor;
};
