/*
 * Computes where an insert menu item's highlight, tick column and text go, sizing the columns from
 * the row height, and where a separator's line falls.
 */
#include "InsertMenuItemLayout.h"

#include <algorithm>
#include <cmath>

namespace
{
// Nearest integer, exact halves to the even neighbour.
int nearest(float value)
{
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

InsertMenuItemLayout InsertMenuItemLayout::forItem(juce::Rectangle<int> area, float menuFontHeight,
                                                   bool hasIcon)
{
    InsertMenuItemLayout layout;
    layout.highlight = area.reduced(1);

    // For a 200 x 24 item: highlight 198 x 22, side margin min(5, 10) = 5, max font 22 / 1.3 =
    // 16.9, column 17, half column 8; after 17 + 8 + 17 from the right, the text gets 188 - 42 - 3
    // = 143 wide, 135 with an icon.
    auto r = layout.highlight.reduced(std::min(5, area.getWidth() / 20), 0);
    const auto maxFontHeight = static_cast<float>(r.getHeight()) / 1.3f;
    layout.fontHeight = std::min(menuFontHeight, maxFontHeight);

    const auto columnWidth = nearest(maxFontHeight);
    const auto halfColumn = nearest(maxFontHeight * 0.5f);
    r.removeFromRight(columnWidth);
    r.removeFromRight(halfColumn);
    layout.tickColumn = r.removeFromRight(columnWidth).toFloat();

    if (hasIcon)
        r.removeFromLeft(halfColumn);
    r.removeFromRight(3);
    layout.textArea = r;
    return layout;
}

juce::Rectangle<float> InsertMenuItemLayout::dotBox(float tickInset) const
{
    return tickColumn.reduced(tickInset * tickColumn.getWidth(), 0.0f);
}

juce::Rectangle<int> InsertMenuItemLayout::separatorLine(juce::Rectangle<int> area)
{
    auto r = area.reduced(5, 0);
    // The line sits at half the height less half a unit, rounded half to even: height 24 gives
    // 11.5, so 12; height 22 gives 10.5, so 10.
    r.removeFromTop(nearest(static_cast<float>(r.getHeight()) * 0.5f - 0.5f));
    return r.removeFromTop(1);
}
