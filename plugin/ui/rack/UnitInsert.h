#pragma once

#include "EmbeddedImage.h"
#include "InsertMenuLookAndFeel.h"
#include "QVHoverHelp.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

class PluginProcessor;

// A plate at one end of a channel strip. Releasing a mouse button on it opens the unit menu,
// whose choice is written straight into the channel's unit parameter ("amp1" or "amp2"),
// reached by its fixed place in the processor's parameter list. Shows "Unit Selection" in the
// status line while the mouse is over it.
class UnitInsert : public QVHoverHelp<juce::Component>
{
public:
    enum MenuItem
    {
        krx1Item = 1,
        ostrineItem = 2
    };

    ~UnitInsert() override;

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    // The menu as it opens now: "KRX-1" and "Ostrine", the channel's current unit ticked.
    juce::PopupMenu createUnitMenu();

    // The parameter the choice goes to: entry 56 of the list for channel 1, 57 for channel 2.
    juce::AudioProcessorParameter& unitParameter() const;

    // A menu's result: the KRX-1 item writes 0, the Ostrine item 1, with host notification and
    // without a gesture, even when that unit is already selected; a dismissed menu (0) nothing.
    static void applyMenuResult(juce::AudioProcessorParameter& unitParameter, int itemId);

    // What choosing a menu item does: applies it to the unit parameter, then calls
    // onUnitChanged if the unit changed.
    void choose(int itemId);

    // What the menu's answer, which JUCE posts to the message loop, does when it arrives: the
    // choice, made only while the insert is still there.
    std::function<void(int)> menuAnswer();

    // Called on the message thread after the user's choice in the menu changed the unit.
    std::function<void()> onUnitChanged;

protected:
    // channel is 1 or 2; tickInset sets the size of the menu's tick dot.
    UnitInsert(PluginProcessor& processor, EmbeddedImage plate, int channel, float tickInset);

private:
    InsertMenuLookAndFeel popupMenuLAF;
    PluginProcessor& processor;
    const juce::Image image;
    const int channel;
    bool menuShowing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UnitInsert)
};
