/*
 * Lays out the footer band. The logo sits at the right and is sized from the band's height. The
 * status line fills the space to its left. Children marked with childId stretch from a quarter of
 * the width to the logo's left edge.
 */
#include "QVFooter.h"

#include "QVFonts.h"
#include "QVFrameColours.h"
#include "QVImages.h"

#include <ContainerBinaryData.h>

namespace
{
constexpr float kerning = 0.15f;
// The status line's height relative to the band: the single-precision value nearest 19/33.
constexpr float statusHeightFactor = 0.5757576f;
constexpr int insetX = 24;
constexpr int insetY = 2;
} // namespace

QVFooter::QVFooter()
    : footerLogoImage(
          QVImages::load(ContainerBinaryData::QVFooterLogo_png, ContainerBinaryData::QVFooterLogo_pngSize)),
      footerFont(QVFonts::make(QVFonts::interMedium(), 38.0f))
{
    footerLogo = std::make_unique<juce::ImageComponent>(juce::String());
    footerLogo->setImage(footerLogoImage);
    footerLogo->setAlpha(0.8f);
    addAndMakeVisible(*footerLogo);

    footerStatusLabel = std::make_unique<juce::Label>(juce::String(), juce::String());
    footerStatusLabel->setColour(juce::Label::textColourId, QVFrameColours::light);
    footerStatusLabel->setJustificationType(juce::Justification::centredLeft);
    footerStatusLabel->setFont(footerFont.withExtraKerningFactor(kerning));
    // A scale of 1 keeps long text from being squeezed narrower.
    footerStatusLabel->setMinimumHorizontalScale(1.0f);
    footerStatusLabel->setText({}, juce::dontSendNotification);
    addAndMakeVisible(*footerStatusLabel);
}

QVFooter::~QVFooter() = default;

void QVFooter::paint(juce::Graphics& g)
{
    g.fillAll(QVFrameColours::band);
}

void QVFooter::resized()
{
    const auto width = juce::jmax(0, getWidth() - 2 * insetX);
    const auto height = juce::jmax(0, getHeight() - 2 * insetY);

    // The logo gets twice the inner height times its aspect ratio, capped at the inner width.
    // Example: a band 600 by 40 gives an inner area of 552 by 36; a ratio of 4 gives 288, placing
    // the logo at x 288.
    const auto logoWidth =
        juce::jmin(width, static_cast<int>(2.0 * height * QVImages::aspectRatio(footerLogoImage)));
    footerLogo->setBounds(insetX + width - logoWidth, insetY, logoWidth, height);

    // The label repaints only when the font has changed.
    footerStatusLabel->setFont(footerFont.withExtraKerningFactor(kerning).withHeight(
        static_cast<float>(getHeight()) * statusHeightFactor));
    footerStatusLabel->setBounds(insetX, insetY, width - logoWidth, height);

    // These children cover the right-hand part of the status line, at the band's full height.
    const auto quarter = getWidth() / 4;
    for (auto* child : getChildren())
        if (child->getComponentID() == childId)
            child->setBounds(quarter, 0, footerLogo->getX() - quarter, getHeight());
}
