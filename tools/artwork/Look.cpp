/*
 * Shared drawing helpers for the artwork: fonts read from disk, image makers, surface textures,
 * bevels, shadows, screws, lamps and text. The textures take a seed for juce::Random, so one seed
 * gives the same strokes or specks on every run and the pictures can be rebuilt unchanged.
 * brushedMetal and enamel clip inside a saved graphics state, so callers keep their own clip. All
 * text goes through drawSpaced, which print calls once and embossed three times.
 */
#include "Look.h"

#include <iostream>

namespace artwork
{

// The offset grows with the height an object stands off the plate, always down and to the right;
// height 4.32 gives (2.592, 3.888).
juce::Point<float> shadowOffset(float height)
{
    return {0.6f * height, 0.9f * height};
}

juce::Typeface::Ptr Fonts::load(const char* fileName)
{
    // Fonts come from a fixed directory; if the file cannot be read, its path is reported on
    // stderr and nullptr is returned.
    const auto file = juce::File("/usr/share/fonts/opentype/inter").getChildFile(fileName);
    juce::MemoryBlock data;
    if (!file.loadFileAsData(data))
    {
        std::cerr << "missing font " << file.getFullPathName() << " (fonts-inter)\n";
        return nullptr;
    }
    return juce::Typeface::createSystemTypefaceFor(data.getData(), data.getSize());
}

static juce::Font fontOf(const juce::Typeface::Ptr& face, float height)
{
    // A null typeface falls back to JUCE's default bold font at the same height, whatever weight
    // was asked for.
    return face != nullptr ? juce::Font(face).withHeight(height) : juce::Font(height, juce::Font::bold);
}

juce::Font Fonts::bold(float height)
{
    // Static, so each weight's file is read once, on the first call, and reused after that.
    static const auto face = load("Inter-Bold.otf");
    return fontOf(face, height);
}

juce::Font Fonts::medium(float height)
{
    static const auto face = load("Inter-Medium.otf");
    return fontOf(face, height);
}

juce::Font Fonts::light(float height)
{
    static const auto face = load("Inter-Light.otf");
    return fontOf(face, height);
}

juce::Image opaqueImage(int width, int height, juce::Colour fill)
{
    // RGB without alpha, so the image is opaque and is filled here explicitly.
    juce::Image image(juce::Image::RGB, width, height, false, juce::SoftwareImageType());
    image.clear(image.getBounds(), fill);
    return image;
}

juce::Image transparentImage(int width, int height)
{
    return juce::Image(juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
}

juce::Image copyOf(const juce::Image& source, juce::Rectangle<int> area)
{
    // The copy starts transparent. Drawing the source shifted by the area's origin puts the area's
    // top-left at (0, 0), and any part of the area outside the source stays transparent.
    juce::Image copy(source.getFormat(), area.getWidth(), area.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g(copy);
    g.drawImageAt(source, -area.getX(), -area.getY());
    return copy;
}

void brushedMetal(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour base, juce::uint32 seed,
                  bool alongX)
{
    juce::Graphics::ScopedSaveState state(g);
    // The clip trims strokes that run past the area's ends.
    g.reduceClipRegion(area.toNearestIntEdges());
    g.setColour(base);
    g.fillRect(area);
    juce::Random random(static_cast<juce::int64>(seed));
    const auto across = alongX ? area.getHeight() : area.getWidth();
    const auto along = alongX ? area.getWidth() : area.getHeight();
    // Three strokes per pixel across the grain, so a 150 px tall plate brushed along X gets 450.
    // Each starts between -10% and 70% of the way along and covers 10% to 60% of the length, in
    // faint white or black.
    for (int i = 0; i < static_cast<int>(across * 3.0f); ++i)
    {
        const auto offset = random.nextFloat() * across;
        const auto start = random.nextFloat() * along * 0.8f - along * 0.1f;
        const auto length = along * (0.1f + 0.5f * random.nextFloat());
        const auto shade = random.nextBool() ? juce::Colours::white : juce::Colours::black;
        g.setColour(shade.withAlpha(0.025f + 0.045f * random.nextFloat()));
        if (alongX)
            g.fillRect(area.getX() + start, area.getY() + offset, length, 0.8f);
        else
            g.fillRect(area.getX() + offset, area.getY() + start, 0.8f, length);
    }
}

void enamel(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour base, juce::uint32 seed)
{
    juce::Graphics::ScopedSaveState state(g);
    g.reduceClipRegion(area.toNearestIntEdges());
    g.setColour(base);
    g.fillRect(area);
    juce::Random random(static_cast<juce::int64>(seed));
    // One speck per 14 square px: a 140 by 100 area gets 1000.
    const auto count = static_cast<int>(area.getWidth() * area.getHeight() / 14.0f);
    for (int i = 0; i < count; ++i)
    {
        const auto shade = random.nextBool() ? juce::Colours::white : juce::Colours::black;
        g.setColour(shade.withAlpha(0.02f + 0.04f * random.nextFloat()));
        g.fillRect(area.getX() + random.nextFloat() * area.getWidth(),
                   area.getY() + random.nextFloat() * area.getHeight(), 1.0f, 1.0f);
    }
    // A soft sheen from the light above; it varies only down the plate, so
    // controls cut out at one height match wherever they are placed.
    g.setGradientFill(juce::ColourGradient(juce::Colours::white.withAlpha(0.08f), area.getTopLeft(),
                                           juce::Colours::black.withAlpha(0.12f), area.getBottomLeft(),
                                           false));
    g.fillRect(area);
}

void bevel(juce::Graphics& g, juce::Rectangle<float> area, float corner, float width, float strength)
{
    // For positive strength the upper-left edge is white at 0.55 times strength and the
    // lower-right black at 0.65 times, clamped to 1. For negative strength they swap to black
    // upper-left and white lower-right at 0.65 and 0.45 times the magnitude, so -0.8 gives alphas
    // 0.52 and 0.36.
    const auto light = juce::Colours::white.withAlpha(juce::jlimit(0.0f, 1.0f, 0.55f * strength));
    const auto dark = juce::Colours::black.withAlpha(juce::jlimit(0.0f, 1.0f, 0.65f * strength));
    const auto lit = strength >= 0.0f ? light : juce::Colours::black.withAlpha(-0.65f * strength);
    const auto shaded = strength >= 0.0f ? dark : juce::Colours::white.withAlpha(-0.45f * strength);
    // One 1 px ring per whole pixel of width, stepping inward and fading: width 2 draws rings at 1
    // and 0.5 of the base alpha, and a fractional width is truncated.
    for (int i = 0; i < static_cast<int>(width); ++i)
    {
        const auto fade = 1.0f - static_cast<float>(i) / width;
        const auto r = area.reduced(static_cast<float>(i) + 0.5f);
        juce::Path upperLeft;
        upperLeft.startNewSubPath(r.getBottomLeft());
        upperLeft.lineTo(r.getTopLeft());
        upperLeft.lineTo(r.getTopRight());
        juce::Path lowerRight;
        lowerRight.startNewSubPath(r.getTopRight());
        lowerRight.lineTo(r.getBottomRight());
        lowerRight.lineTo(r.getBottomLeft());
        // The corner radius shrinks with each ring so that nested rings stay parallel.
        const auto rounding = juce::jmax(0.0f, corner - static_cast<float>(i));
        g.setColour(lit.withMultipliedAlpha(fade));
        g.strokePath(upperLeft.createPathWithRoundedCorners(rounding), juce::PathStrokeType(1.0f));
        g.setColour(shaded.withMultipliedAlpha(fade));
        g.strokePath(lowerRight.createPathWithRoundedCorners(rounding), juce::PathStrokeType(1.0f));
    }
}

void dropShadow(juce::Graphics& g, const juce::Path& shape, float blur, float height, float alpha)
{
    const auto offset = shadowOffset(height);
    // Blur is rounded and kept at least 1, and the offset is rounded to whole pixels, so (2.592,
    // 3.888) becomes (3, 4).
    juce::DropShadow(juce::Colours::black.withAlpha(alpha), juce::jmax(1, juce::roundToInt(blur)),
                     {juce::roundToInt(offset.x), juce::roundToInt(offset.y)})
        .drawForPath(g, shape);
}

void screw(juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle)
{
    const auto head = juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(centre);
    juce::Path outline;
    outline.addEllipse(head);
    dropShadow(g, outline, radius * 0.5f, radius * 0.25f, 0.6f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xffe8e8e6), head.getTopLeft(),
                                           juce::Colour(0xff5a5b5e), head.getBottomRight(), false));
    g.fillEllipse(head);
    g.setColour(juce::Colours::black.withAlpha(0.5f));
    g.drawEllipse(head, 0.7f);
    // The slot is one line through the centre reaching 0.8 of the radius each way, with a thin
    // highlight 0.5 px shorter at each end.
    const auto slot = juce::Line<float>::fromStartAndAngle(centre, radius * 0.8f, slotAngle);
    const auto back = juce::Line<float>::fromStartAndAngle(centre, radius * 0.8f,
                                                           slotAngle + juce::MathConstants<float>::pi);
    g.setColour(juce::Colour(0xff26272a));
    g.drawLine({back.getEnd(), slot.getEnd()}, radius * 0.32f);
    g.setColour(juce::Colours::white.withAlpha(0.35f));
    g.drawLine(
        juce::Line<float>(back.getEnd(), slot.getEnd()).withShortenedStart(0.5f).withShortenedEnd(0.5f),
        0.5f);
}

void lamp(juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour, bool lit)
{
    const auto lens = juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(centre);
    const auto bezel = lens.expanded(radius * 0.3f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff101010), bezel.getTopLeft(),
                                           juce::Colour(0xffb0b0b0), bezel.getBottomRight(), false));
    g.fillEllipse(bezel);
    // A lit lamp gets a halo and a bright glow gradient, an unlit one a dark glass gradient;
    // either way, the gradient set in the branch is the one the lens fill after it uses.
    if (lit)
    {
        // The halo stays within 1.5 radii, so a lamp cut out with a small margin carries all of it.
        juce::ColourGradient halo(colour.withAlpha(0.6f), centre, colour.withAlpha(0.0f),
                                  centre.translated(radius * 1.5f, 0.0f), true);
        g.setGradientFill(halo);
        g.fillEllipse(lens.expanded(radius * 0.5f));
        juce::ColourGradient glow(colour.brighter(0.9f), centre.translated(-radius * 0.25f, -radius * 0.3f),
                                  colour.darker(0.3f), centre.translated(radius, radius), true);
        g.setGradientFill(glow);
    }
    else
    {
        juce::ColourGradient glass(colour.darker(2.2f).withSaturation(0.5f),
                                   centre.translated(-radius * 0.3f, -radius * 0.3f), colour.darker(4.0f),
                                   centre.translated(radius, radius), true);
        g.setGradientFill(glass);
    }
    g.fillEllipse(lens);
    const auto glint = juce::Rectangle<float>(radius * 0.7f, radius * 0.45f)
                           .withCentre(centre.translated(-radius * 0.35f, -radius * 0.45f));
    // The glint is drawn in both states, brighter when lit.
    g.setColour(juce::Colours::white.withAlpha(lit ? 0.75f : 0.35f));
    g.fillEllipse(glint);
}

static void drawSpaced(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                       juce::Font font, juce::Justification justification, float kerning)
{
    // The font is a copy, so setting kerning here leaves the caller's font unchanged;
    // drawFittedText may use up to three lines and squeeze text to 90% width.
    font.setExtraKerningFactor(kerning);
    g.setFont(font);
    g.drawFittedText(text, area.toNearestInt(), justification, 3, 0.9f);
}

void print(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, const juce::Font& font,
           juce::Colour colour, juce::Justification justification, float kerning)
{
    g.setColour(colour);
    drawSpaced(g, text, area, font, justification, kerning);
}

void embossed(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
              const juce::Font& font, juce::Colour colour, juce::Justification justification, float kerning)
{
    // A dark copy down-right, a light copy up-left, then the text itself on top; this order makes
    // the letters look raised from the surface.
    g.setColour(juce::Colours::black.withAlpha(0.55f));
    drawSpaced(g, text, area.translated(1.0f, 1.5f), font, justification, kerning);
    g.setColour(juce::Colours::white.withAlpha(0.35f));
    drawSpaced(g, text, area.translated(-0.7f, -0.7f), font, justification, kerning);
    g.setColour(colour);
    drawSpaced(g, text, area, font, justification, kerning);
}

} // namespace artwork
