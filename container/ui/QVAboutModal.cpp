/*
 * Paints the About panel on top of the modal's own drawing: a centred text line with the product
 * name and version, and the logo in the space above that line.
 */
#include "QVAboutModal.h"

#include "QVFonts.h"
#include "QVImages.h"
#include "QVProductInfo.h"
#include "QVVersion.h"

#include <BinaryData.h>

QVAboutModal::QVAboutModal()
    : logoImage(QVImages::load(BinaryData::__ABOUTLOGO___png, BinaryData::__ABOUTLOGO___pngSize))
{
}

QVAboutModal::~QVAboutModal() = default;

juce::String QVAboutModal::getAboutText()
{
    return QVProductInfo::name + " v" + QVVersion::current;
}

int QVAboutModal::getTextBaseline() const
{
    const auto inner = getInnerModalBounds();
    const auto textHeight = getTextHeight();
    // With an inner area 400 high and a text height of 20, the baseline lies 80 above the bottom;
    // jmin keeps it inside an area shorter than four text heights.
    return inner.getBottom() - juce::jmin(inner.getHeight(), static_cast<int>(4.0f * textHeight));
}

juce::Rectangle<int> QVAboutModal::getLogoArea() const
{
    const auto inner = getInnerModalBounds();
    const auto textHeight = getTextHeight();
    // The same offset as the baseline, so the logo's space ends where the text line's space
    // begins.
    const auto aboveText =
        inner.getHeight() - juce::jmin(inner.getHeight(), static_cast<int>(4.0f * textHeight));
    const auto gap = static_cast<int>(2.0f * textHeight);
    // One text height is left for the text and a gap of two text heights above and below the logo;
    // with 400 and 20, that is 320 − 20 − 80 = 220, and 0 when the area is too small.
    const auto height =
        juce::jmax(0, aboveText - juce::jmin(aboveText, static_cast<int>(textHeight)) - 2 * gap);
    const auto innerWidth = juce::jmax(inner.getWidth(), 0);
    const auto width = static_cast<int>(innerWidth / 1.5);
    return {inner.getX() + (innerWidth - width) / 2, inner.getY() + gap, width, height};
}

void QVAboutModal::paint(juce::Graphics& g)
{
    QVModal::paint(g);

    g.setColour(textColour);
    g.setFont(QVFonts::make(QVFonts::interBold(), getTextHeight()));
    g.drawMultiLineText(getAboutText(), 0, getTextBaseline(), getWidth(), juce::Justification::centred, 0.0f);

    // The logo is skipped when its picture is empty.
    if (logoImage.getWidth() > 0 && logoImage.getHeight() > 0)
        g.drawImage(logoImage, getLogoArea().toFloat(), juce::RectanglePlacement::centred);
}

void QVAboutModal::resized()
{
    QVModal::resized();
}
