#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the pieces of one item of an insert's unit menu go. From the right edge the item reads:
// an empty strip as wide as the font is high, an empty strip half that, the tick column, then
// the text; an icon sits in the tick column and pushes the text start right by half a column.
struct InsertMenuItemLayout
{
    juce::Rectangle<int> highlight; // the item less 1 on every side
    float fontHeight;               // the menu font's, at most the row's height / 1.3
    juce::Rectangle<float> tickColumn;
    juce::Rectangle<int> textArea;

    static InsertMenuItemLayout forItem(juce::Rectangle<int> area, float menuFontHeight, bool hasIcon);

    // The box the tick dot is fitted into: the tick column less tickInset of its width on
    // each side.
    juce::Rectangle<float> dotBox(float tickInset) const;

    // The 1-unit line of a separator item.
    static juce::Rectangle<int> separatorLine(juce::Rectangle<int> area);
};
