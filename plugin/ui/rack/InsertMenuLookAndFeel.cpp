/*
 * Draws the insert menus' items: separators as a faint line, other items with an optional
 * highlight, an icon or tick dot in the tick column and the text, placed by InsertMenuItemLayout.
 * The font and colours are set once at construction; only tickInset varies between instances.
 * Sub-menu and shortcut arguments are ignored, so neither an arrow nor shortcut text is drawn.
 */
#include "InsertMenuLookAndFeel.h"

#include "InsertMenuItemLayout.h"

#include "QVFonts.h"
#include "QVFrameColours.h"

#include <algorithm>
#include <cmath>

InsertMenuLookAndFeel::InsertMenuLookAndFeel(float inset) : tickInset(inset)
{
    // Sets the sans-serif default and the popup-menu colours that findColour reads below.
    setDefaultSansSerifTypeface(QVFonts::interLight());
    QVFrameColours::applyToPopupMenus(*this);
}

juce::Path InsertMenuLookAndFeel::getTickShape(float height)
{
    juce::Path dot;
    // The dot is later scaled to fit, so its size here only matters to callers of getTickShape.
    dot.addEllipse(0.0f, 0.0f, height, height);
    return dot;
}

void InsertMenuLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area,
                                              bool isSeparator, bool isActive, bool isHighlighted,
                                              bool isTicked, bool, const juce::String& text,
                                              const juce::String&, const juce::Drawable* icon,
                                              const juce::Colour* textColour)
{
    if (isSeparator)
    {
        // The separator takes the menu's text colour at alpha 0x4c.
        g.setColour(findColour(juce::PopupMenu::textColourId).withAlpha(static_cast<juce::uint8>(0x4c)));
        g.fillRect(InsertMenuItemLayout::separatorLine(area));
        return;
    }

    // The font height passed is the menu font's, capped by forItem to fit the row.
    const auto layout = InsertMenuItemLayout::forItem(area, getPopupMenuFont().getHeight(), icon != nullptr);

    // A highlighted but inactive item takes the plain branch: no highlight fill, dimmed text.
    if (isHighlighted && isActive)
    {
        g.setColour(findColour(juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect(layout.highlight);
        g.setColour(findColour(juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        const auto colour = textColour != nullptr ? *textColour : findColour(juce::PopupMenu::textColourId);
        // Inactive items halve the alpha and round half to even: 255 gives 127.5, so 128; the min
        // keeps the byte cast within 255.
        const auto alpha = std::nearbyint(static_cast<float>(colour.getAlpha()) * (isActive ? 1.0f : 0.5f));
        g.setColour(colour.withAlpha(static_cast<juce::uint8>(std::min(alpha, 255.0f))));
    }

    g.setFont(QVFonts::make(QVFonts::interLight(), layout.fontHeight));

    if (icon != nullptr)
    {
        // An icon takes the tick column, so a ticked item with an icon shows no dot.
        icon->drawWithin(g, layout.tickColumn,
                         juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                         1.0f);
    }
    else if (isTicked)
    {
        const auto dot = getTickShape(1.0f);
        // The unit circle is scaled to fit dotBox keeping its proportions: with quarterInset a
        // 17-wide column gives an 8.5-wide box, so the dot is at most 8.5 across.
        g.fillPath(dot, dot.getTransformToScaleToFit(layout.dotBox(tickInset), true));
    }

    // The text is fitted on one line, left-aligned and centred vertically.
    g.drawFittedText(text, layout.textArea, juce::Justification::centredLeft, 1);
}
