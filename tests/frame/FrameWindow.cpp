// The frame in a real window, around a test editor of the rack's size, for the test that
// drives it with the mouse under a virtual X server (frame-window.sh).
//
//     frame_window [--ratio R] [--notify]
//
// --ratio stores R as the window's size ratio before the window opens (as a resize would have);
// --notify sets the flag that opens the update notice with the frame.
#include "PluginProcessor.h"
#include "QVAudioProcessorEditor.h"
#include "QVSettings.h"
#include "TestRackEditor.h"

// After JUCE, whose names Xlib's macros would clash with.
#include "IgnoreXErrors.h"

namespace
{
// The scaled editor as a top-level window of its own, as a host shows it; it follows the
// editor's size when the resize corner is dragged.
class FrameWindow : public juce::Component
{
public:
    explicit FrameWindow(PluginProcessor& processor)
        : juce::Component("QV Frame Test"), editor(processor, std::make_unique<TestRackEditor>(processor))
    {
        addAndMakeVisible(editor);
        setSize(editor.getWidth(), editor.getHeight());
        addToDesktop(juce::ComponentPeer::windowAppearsOnTaskbar);
        setVisible(true);
    }

    ~FrameWindow() override { removeFromDesktop(); }

    void childBoundsChanged(juce::Component* child) override
    {
        setSize(child->getWidth(), child->getHeight());
    }

private:
    QVAudioProcessorEditor editor;
};
} // namespace

int main(int argc, char* argv[])
{
    ignoreXErrors();
    const juce::ScopedJuceInitialiser_GUI gui;
    const juce::StringArray arguments(argv + 1, argc - 1);

    auto processor = std::make_unique<PluginProcessor>();
    if (const auto index = arguments.indexOf("--ratio"); index >= 0)
        QVSettings::setAndSave(processor->appProperties, QVAudioProcessorEditor::sizeRatioKey,
                               arguments[index + 1].getDoubleValue());
    if (arguments.contains("--notify"))
        QVSettings::setAndSave(processor->appProperties, QVUpdateManager::notificationKey, true);

    {
        const FrameWindow window(*processor);
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
    processor.reset();
    return 0;
}
