#pragma once

#include "QVAboutModal.h"
#include "QVFooter.h"
#include "QVHeader.h"
#include "QVMenu.h"
#include "QVProcessor.h"
#include "QVUpdateModal.h"

#include <memory>

// The maker's frame around a plug-in's own editor: the header on top, the plug-in editor in
// the middle, the footer with the status line at the bottom; over them the logo's menu, the
// About panel and the update notice. It owns the plug-in editor it wraps.
class QVComponent : public juce::Component, public juce::ActionListener
{
public:
    // The frame's height over the plug-in editor's: the rest is the band the header (60 %)
    // and the footer (40 %) share.
    static constexpr double defaultHeightRatio = 1.15;

    QVComponent(QVProcessor& processor, std::unique_ptr<juce::AudioProcessorEditor> pluginEditor,
                double heightRatio);
    ~QVComponent() override;

    void paint(juce::Graphics&) override {}
    void resized() override;
    // Shows a help text in the status line; the empty text clears it.
    void actionListenerCallback(const juce::String& message) override;

    void showMenu();
    void showUpdateNotice();
    void showAbout();
    static void openManual();

    juce::AudioProcessorEditor* getPluginEditor() const { return pluginEditor.get(); }

    QVProcessor& processor;
    const double heightRatio;
    QVFooter footer;
    QVHeader header;
    std::unique_ptr<QVMenu> menu;
    std::unique_ptr<QVAboutModal> aboutModal;
    std::unique_ptr<QVUpdateModal> updateModal;

private:
    void moveMarkedChildren();

    // Deleted first of all, in the destructor, before the bands it may still refer to.
    std::unique_ptr<juce::AudioProcessorEditor> pluginEditor;
};
