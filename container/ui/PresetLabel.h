#pragma once

#include "QVPresetManager.h"
#include "QVPresetMenu.h"
#include "QVScrollableLabel.h"

#include <memory>

// The preset name in the middle of the preset bar: "No Preset Loaded", the name, or "*"
// and the name when the parameters no longer match the preset. A press opens the preset
// menu. All of it works through the label's own copy of the processor's preset manager,
// which shares the parameter tree, the preset path and the preset name.
class PresetLabel : public QVScrollableLabel, private juce::AsyncUpdater
{
public:
    static inline const juce::String noPresetText{"No Preset Loaded"};
    static inline const juce::String modifiedMark{"*"};

    explicit PresetLabel(QVPresetManager& processorPresetManager);
    ~PresetLabel() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void resized() override;

    // Recomputes the text, the font and the modified mark. Message thread only.
    void updatePresetLabel();
    // Asks for an update once the changes under way are complete: a load replaces the
    // state, the name and the path one after another, and the label must not judge a
    // half-loaded preset. Any thread; the update runs on the message thread.
    void requestUpdate() { triggerAsyncUpdate(); }

    // The preset menu as a press shows it: rescans the user folder and rereads the favourites.
    juce::PopupMenu createPresetMenu();
    // What choosing a menu id does (0: the menu was dismissed).
    void handleMenuChoice(int id);
    // "Save Preset" overwrites only a user preset file that exists and has been changed.
    bool isSavePresetEnabled() const;

    void getLoadFile();
    void getSaveFile();

    juce::Font regularFont;
    juce::Font modifiedFont;
    QVPresetManager presetManagerCopy;

    // Follows the preset name, the preset path and the live state's revision.
    struct LabelListener : juce::Value::Listener
    {
        explicit LabelListener(PresetLabel& ownerToUpdate) : owner(ownerToUpdate) {}
        void valueChanged(juce::Value&) override { owner.requestUpdate(); }
        PresetLabel& owner;
    };
    LabelListener labelListener{*this};

    juce::String modifiedMarker;
    // Set by choosing a favourite from the menu: the arrows then step through the favourites.
    bool favouritesMode = false;
    std::unique_ptr<juce::FileChooser> saveChooser;
    std::unique_ptr<juce::FileChooser> loadChooser;

private:
    void handleAsyncUpdate() override { updatePresetLabel(); }
    void launchChooser(std::unique_ptr<juce::FileChooser>& holder, const juce::String& title, int flags,
                       void (PresetLabel::*onChosen)(const juce::File&));
    void loadChosenFile(const juce::File& file);
    void saveChosenFile(const juce::File& chosen);
    void saveAs(const juce::File& file);

    QVPresetMenu presetMenu;
};
