#pragma once

#include "MessagePump.h"
#include "PluginProcessor.h"
#include "QVImageStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Collects the help-text messages a control sends, as the processor would receive them.
struct HelpTextRecorder final : juce::ActionListener
{
    void actionListenerCallback(const juce::String& message) override { messages.push_back(message); }

    // Delivers what is waiting and returns everything received so far.
    const std::vector<juce::String>& delivered()
    {
        dispatchMessagesFor(20);
        return messages;
    }

    std::vector<juce::String> messages;
};

// A processor of the rack with its parameter tree, for controls to attach to.
struct ControlFixture
{
    std::unique_ptr<PluginProcessor> processor = std::make_unique<PluginProcessor>();
    HelpTextRecorder helpTexts;

    juce::AudioProcessorValueTreeState& tree() { return *processor->valueTreeState; }
    juce::RangedAudioParameter& parameter(const juce::String& id) { return *tree().getParameter(id); }

    // Sets a parameter (normalised) as automation from the host would, then lets the
    // attachments apply it on the message thread.
    void automate(const juce::String& id, float normalisedValue);
};

// The mouse over a component with no button held, as entering and leaving deliver it; the
// button last went down at the component's origin.
juce::MouseEvent hoverEvent(juce::Component& component, juce::Point<float> position);

// Pictures whose frames are each one flat colour that names the frame, so a test reads from a
// painted control which frame it drew. A QVImageStore::Substitution shows one in place of a
// control's own picture.
namespace frameCoding
{
juce::Colour colourOf(int frame);
// The frame a flat painted area shows; -1 when the area is not one flat frame colour.
int frameShown(const juce::Image& painted);
// A filmstrip of columns x rows frames of the given size, frame k flat in colourOf(k).
juce::Image grid(int columns, int rows, int frameWidth, int frameHeight);
// A two-frame switch strip of the given frame size, off (frame 0) above on (frame 1), with one
// extra row below in the colour of frame 2 when oddHeight is set.
juce::Image strip(int frameWidth, int frameHeight, bool oddHeight);
} // namespace frameCoding

// Paints a component at its own size into an image.
juce::Image paintedImage(juce::Component& component);

// Moves the given parameters to random values from a thread of its own, as host automation
// does, until it is destroyed.
class ParameterAutomation
{
public:
    ParameterAutomation(juce::AudioProcessorValueTreeState& tree,
                        const std::vector<juce::String>& parameterIDs);
    ~ParameterAutomation();

    int changesMade() const { return changes.load(); }

private:
    void run();

    std::vector<juce::RangedAudioParameter*> parameters;
    std::atomic<bool> running{true};
    std::atomic<int> changes{0};
    std::thread thread;
};
