#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the inserts' unit menus: the rack's dark colours, the frame's Inter Light, the
// tick a filled dot in a column near the item's right end, no sub-menu arrow and no shortcut
// text. The menus differ only in how far the tick column is narrowed before the dot is fitted.
class InsertMenuLookAndFeel : public juce::LookAndFeel_V4
{
public:
    static constexpr float quarterInset = 0.25f;     // a dot half the column wide
    static constexpr float thirdInset = 1.0f / 3.0f; // a dot a third of the column wide

    explicit InsertMenuLookAndFeel(float tickInset);

    // A circle of diameter height with its box at the origin.
    juce::Path getTickShape(float height) override;

    void drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                           const juce::String& text, const juce::String& shortcutKeyText,
                           const juce::Drawable* icon, const juce::Colour* textColour) override;

private:
    const float tickInset;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InsertMenuLookAndFeel)
};
