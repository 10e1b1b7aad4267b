/*
 * Paints a read-out label as a filled rounded rectangle with a 1-pixel outline, its text fitted
 * inside the label's border, and supplies the bold embedded font for it.
 */
#include "labelLookAndFeel.h"

#include "QVFonts.h"

juce::Font labelLookAndFeel::setCustomFontAndSize(float size)
{
    return QVFonts::make(QVFonts::interBold(), size);
}

void labelLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds().toFloat();
    g.setColour(label.findColour(juce::Label::backgroundColourId));
    g.fillRoundedRectangle(bounds, cornerSize);

    const auto font = getLabelFont(label);
    // A disabled label draws its text at half opacity.
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
    g.setColour(label.findColour(juce::Label::textColourId).withMultipliedAlpha(alpha));
    g.setFont(font);

    const auto textArea = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
    // The number of lines of font height that fit the text area, never below one: a 40-pixel area
    // with a 15-pixel font allows 2.
    const auto maximumLines =
        juce::jmax(1, static_cast<int>(static_cast<float>(textArea.getHeight()) / font.getHeight()));
    g.drawFittedText(label.getText(), textArea, label.getJustificationType(), maximumLines,
                     label.getMinimumHorizontalScale());

    g.setColour(label.findColour(juce::Label::outlineColourId));
    // The outline is drawn last, over the fill and the text.
    g.drawRoundedRectangle(bounds, cornerSize, 1.0f);
}
