#pragma once

#include "QVModal.h"
#include "QVUpdateManager.h"

// The update notice: the version the maker publishes, the running version, and a button
// that opens the downloads page. Hiding it tells the update manager the user has seen it.
class QVUpdateModal : public QVModal, private juce::Value::Listener
{
public:
    explicit QVUpdateModal(QVUpdateManager& manager);
    ~QVUpdateModal() override;

    void visibilityChanged() override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    double getImplicitWidth() override { return getWidth() * 0.25; }
    double getImplicitHeight() override { return getHeight() * 0.65; }
    double getImplicitFit() override { return 0.5; }

    // The four lines of the notice, with the latest version as the update manager has it now.
    juce::String getNoticeText() const;

    QVUpdateManager& updateManager;
    const juce::Font font;
    std::unique_ptr<juce::TextButton> updateButton;

private:
    // The notice may be open before the check has answered: the version is drawn as soon
    // as it arrives, not at some later repaint.
    void valueChanged(juce::Value&) override { repaint(); }

    juce::Value updateStatus;
};
