#pragma once

#include "QVComponent.h"

#include <memory>

// The window the host shows: the maker's frame around the plug-in's own editor, laid out
// at one base size and drawn scaled to the window. The scale is remembered in the
// settings ("sizeRatio") for the next window.
//
// A plug-in's createEditor builds its own editor at its design size and hands it over:
//     return new QVAudioProcessorEditor(*this, std::make_unique<PluginEditor>(*this));
class QVAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    static inline const juce::String sizeRatioKey{"sizeRatio"};
    static constexpr double defaultSizeRatio = 0.4;

    QVAudioProcessorEditor(QVProcessor& processor, std::unique_ptr<juce::AudioProcessorEditor> pluginEditor);
    ~QVAudioProcessorEditor() override;

    void resized() override;

    // The scale a window opens at for a stored ratio: within the window's size limits, and
    // the default for a ratio that is not a finite positive number (a damaged settings file).
    double usableRatio(double storedRatio);

    QVComponent& getFrame() { return frame; }

    const int baseWidth;
    const int baseHeight;

private:
    QVComponent frame;
    juce::ApplicationProperties* settings;
};
