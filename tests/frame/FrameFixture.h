#pragma once

#include "ContainerTestSupport.h"
#include "PluginProcessor.h"
#include "QVAudioProcessorEditor.h"
#include "QVBrowser.h"
#include "QVFileChooserLauncher.h"
#include "TestRackEditor.h"

#include <memory>
#include <vector>

// Counts the repaints a component asks for, which would otherwise vanish without a window:
// JUCE tells a component's cached image about every area to redraw.
class RepaintCounter
{
public:
    explicit RepaintCounter(juce::Component& componentToWatch);
    ~RepaintCounter();
    RepaintCounter(const RepaintCounter&) = delete;
    RepaintCounter& operator=(const RepaintCounter&) = delete;

    int count = 0;

private:
    juce::Component& component;
};

// A whole processor in a data folder that starts empty, with the browser and the file
// choosers caught, and the frame opened around a test editor on demand.
class FrameTest : public ::testing::Test
{
protected:
    FrameTest();
    ~FrameTest() override;
    void SetUp() override;

    QVAudioProcessorEditor& openEditor();
    void closeEditor() { editor.reset(); }
    QVComponent& frame() { return editor->getFrame(); }
    PresetLabel& presetLabel() { return frame().header.presetPanel->presetLabel; }
    QVPresetPanel& presetPanel() { return *frame().header.presetPanel; }

    static juce::File userFolder()
    {
        return QVProcessor::location.getChildFile("Presets").getChildFile("User");
    }
    static juce::File favouritesFile() { return QVProcessor::location.getChildFile("FavouritePresets.qv"); }
    // A user preset holding the current state under the given name.
    juce::File writeUserPreset(const juce::String& relativePath);
    void setSetting(const juce::String& key, const juce::var& value);
    juce::var setting(const juce::String& key);
    void setParameter(const juce::String& id, float raw);
    // Has the parameter tree write its values into the state, as its timer would when a busy
    // machine lets it run, and delivers what is queued.
    void settle() const;

    static juce::Image snapshot(juce::Component& component);

    MessageBoxRecorder boxes;
    std::vector<juce::URL> openedPages;
    std::vector<QVFileChooserRequest> chooserRequests;
    std::unique_ptr<PluginProcessor> processor;
    std::unique_ptr<QVAudioProcessorEditor> editor;

private:
    QVSeam<void(const juce::URL&)>::Scoped browser;
    QVFileChooserLauncher::Seam::Scoped choosers;
};
