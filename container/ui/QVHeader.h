#pragma once

#include "QVLogo.h"
#include "QVPresetPanel.h"
#include "QVProcessor.h"

#include <memory>

// The top band of the frame: the maker's logo (which opens the frame menu), the update
// icon while another version is published, and the preset bar in the middle. Building a
// header styles the process's default look: Inter Light and the frame's menu colours.
class QVHeader : public juce::Component, private juce::Value::Listener
{
public:
    // Children the plug-in editor hands to the header carry this component ID.
    static inline const juce::String childId{"HEADERID"};

    explicit QVHeader(QVProcessor& processor);
    ~QVHeader() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Value updateStatus;
    const juce::Image updateNotificationImage;
    std::unique_ptr<QVLogo> logo;
    std::unique_ptr<QVPresetPanel> presetPanel;
    std::unique_ptr<juce::ImageButton> updateNotificationButton;
    QVProcessor& processor;

private:
    // Any change of the update status may show or hide the icon.
    void valueChanged(juce::Value&) override { resized(); }
};
