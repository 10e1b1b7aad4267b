#pragma once

#include "QVComponent.h"
#include "QVHostKeyboardFocus.h"
#include "QVHostWindowSize.h"

#include <memory>

// The window the host shows: the maker's frame around the plug-in's own editor, laid out
// at one base size and drawn scaled to the window. The scale is remembered in the
// settings ("sizeRatio") for the next window.
//
// A plug-in's createEditor builds its own editor at its design size and hands it over:
//     return new QVAudioProcessorEditor(*this, std::make_unique<PluginEditor>(*this));
class QVAudioProcessorEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    static inline const juce::String sizeRatioKey{"sizeRatio"};
    static constexpr double defaultSizeRatio = 0.4;
    // A new ratio is stored once the size has rested this long (or when the window closes):
    // a corner drag resizes dozens of times, and each store rereads and rewrites the settings
    // file on the message thread.
    static constexpr int settleMilliseconds = 400;

    QVAudioProcessorEditor(QVProcessor& processor, std::unique_ptr<juce::AudioProcessorEditor> pluginEditor);
    ~QVAudioProcessorEditor() override;

    void resized() override;
    void paintOverChildren(juce::Graphics&) override;

    // The scale a window opens at for a stored ratio: within the window's size limits, and
    // the default for a ratio that is not a finite positive number (a damaged settings file).
    double usableRatio(double storedRatio);
    // The window's size at a ratio, to the nearest pixel: a window reopens at the size it was
    // left at, from the ratio it stored or from one an earlier version stored in single
    // precision (0.5452380776405334 for 1145 wide, a hair under 1145 / 2100).
    juce::Rectangle<int> sizeAt(double sizeRatio) const;

    QVComponent& getFrame() { return frame; }

    const int baseWidth;
    const int baseHeight;

private:
    // The editor's own timer: made, run and stopped on the message thread with the window,
    // never on a host thread that makes or destroys the processor.
    void timerCallback() override;
    void storeRatio();

    QVComponent frame;
    juce::ApplicationProperties* settings;
    // The scale the window shows, to be stored: its width over the base width.
    double ratio = defaultSizeRatio;
    // Where a host shows the window in one of its own.
    QVHostKeyboardFocus hostKeyboardFocus{*this};
    QVHostWindowSize hostWindowSize{*this};
};
