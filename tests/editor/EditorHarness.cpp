/*
 * Puts a PluginProcessor into a mono or stereo bus layout and opens a PluginEditor on it. It then
 * acts on the editor's children, found by their index in editorChildNames, the way a user, an
 * accessibility client or host automation would. Most user actions dispatch pending messages
 * before returning, so what they post has arrived by the time a test checks. clickNow does not
 * dispatch, so a test can look at the state before delivery. Parameters are written and read
 * through the processor's valueTreeState.
 */
#include "EditorHarness.h"

#include <stdexcept>

EditorHarness::EditorHarness(Layout layout)
{
    // The layout is applied at once, so construction throws if the processor refuses it.
    setLayout(layout);
}

void EditorHarness::setLayout(Layout layout)
{
    juce::AudioProcessor::BusesLayout buses;
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    // The input is stereo only for stereoToStereo, and the output is mono only for monoToMono.
    // monoToStereo therefore gives mono in and stereo out.
    buses.inputBuses.add(layout == Layout::stereoToStereo ? stereo : mono);
    buses.outputBuses.add(layout == Layout::monoToMono ? mono : stereo);
    if (!processor->setBusesLayout(buses))
        throw std::logic_error("the processor refused the layout");
}

void EditorHarness::open()
{
    // When an editor is already open, the new one is built before the old one is released.
    editor = std::make_unique<PluginEditor>(*processor);
    // As inside the frame: only a visible editor takes the mouse.
    editor->setVisible(true);
}

void EditorHarness::openWithUnits(float amp1, float amp2)
{
    set("amp1", amp1);
    set("amp2", amp2);
    open();
}

void EditorHarness::close()
{
    editor.reset();
}

juce::Component& EditorHarness::child(std::string_view name) const
{
    // Children can only be found while an editor is open.
    if (editor == nullptr)
        throw std::logic_error("no editor open");
    return editorChild(*editor, name);
}

juce::Slider& EditorHarness::knob(std::string_view name) const
{
    // dynamic_cast on a reference throws std::bad_cast if the named child is not a Slider.
    return dynamic_cast<juce::Slider&>(child(name));
}

juce::Button& EditorHarness::button(std::string_view name) const
{
    return dynamic_cast<juce::Button&>(child(name));
}

juce::Label& EditorHarness::readout(std::string_view name) const
{
    return dynamic_cast<juce::Label&>(child(name));
}

void EditorHarness::userDrag(std::string_view knobName, float pixels) const
{
    dragUp(knob(knobName), pixels);
    // The drag calls the knob's mouse handlers directly; dispatching afterwards delivers whatever
    // they posted.
    dispatchPendingMessages();
}

void EditorHarness::userClick(std::string_view switchName) const
{
    // Delivered as a click from an accessibility client is: a message to the button.
    button(switchName).triggerClick();
    dispatchPendingMessages();
}

void EditorHarness::clickNow(std::string_view switchName) const
{
    // Through the component's handlers: a button's own are not public.
    juce::Component& clicked = button(switchName);
    // The press and the release both land on the centre, with no movement between them.
    const auto centre = clicked.getLocalBounds().getCentre().toFloat();
    clicked.mouseDown(syntheticMouseEvent(clicked, centre));
    clicked.mouseUp(syntheticMouseEvent(clicked, centre));
}

void EditorHarness::userChooseUnit(std::string_view insertName, int item) const
{
    // The child must be a UnitInsert, and item is passed straight to its choose.
    dynamic_cast<UnitInsert&>(child(insertName)).choose(item);
    dispatchPendingMessages();
}

void EditorHarness::set(const juce::String& id, float rawValue) const
{
    auto* parameter = processor->valueTreeState->getParameter(id);
    if (parameter == nullptr)
        throw std::logic_error("no such parameter");
    // The raw value is mapped into the 0 to 1 range that setValueNotifyingHost takes.
    parameter->setValueNotifyingHost(parameter->convertTo0to1(rawValue));
}

float EditorHarness::raw(const juce::String& id) const
{
    // Reads the parameter's current raw value with an atomic load.
    return processor->valueTreeState->getRawParameterValue(id)->load();
}

// Waits three times for a timer of the editor's poll period. It throws std::runtime_error as soon
// as one wait reports that the timer never fired.
void EditorHarness::tick()
{
    // The editor's timer, running already, falls due within a period of its own: each timer
    // of that period started now fires after one more poll.
    for (int poll = 0; poll < 3; ++poll)
        if (!dispatchMessagesUntilTimerFires(PluginEditor::pollMilliseconds))
            throw std::runtime_error("the message loop hung");
}

juce::Image EditorHarness::paintBackground() const
{
    // The image is sized to the open editor and cleared. Only the editor's own paint runs, so no
    // child is drawn.
    juce::Image image(juce::Image::RGB, editor->getWidth(), editor->getHeight(), true);
    juce::Graphics g(image);
    editor->paint(g);
    return image;
}
