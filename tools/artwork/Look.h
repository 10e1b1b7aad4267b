#pragma once

#include <juce_graphics/juce_graphics.h>

// Shared drawing vocabulary of every picture, so that all of them share one
// light (from the top left), one set of fonts and one way of shading.
namespace artwork
{

// Where a raised part throws its shadow: down and to the right.
juce::Point<float> shadowOffset(float height);

class Fonts
{
public:
    static juce::Font bold(float height);
    static juce::Font medium(float height);
    static juce::Font light(float height);

private:
    static juce::Typeface::Ptr load(const char* fileName);
};

juce::Image opaqueImage(int width, int height, juce::Colour fill);
juce::Image transparentImage(int width, int height);

// A copy (not a view) of part of an image, in the same pixel format.
juce::Image copyOf(const juce::Image& source, juce::Rectangle<int> area);

// Fine streaks of lighter and darker metal along x (or y).
void brushedMetal(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour base, juce::uint32 seed,
                  bool alongX = true);

// Speckles of paint texture over a flat colour.
void enamel(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour base, juce::uint32 seed);

// Light upper-left edges and dark lower-right edges of a raised (or, with a
// negative strength, sunken) rectangle.
void bevel(juce::Graphics& g, juce::Rectangle<float> area, float corner, float width, float strength);

void dropShadow(juce::Graphics& g, const juce::Path& shape, float blur, float height, float alpha);

void screw(juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle);

// A lamp behind a domed lens: glowing with its halo when lit, dark glass when not.
void lamp(juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour, bool lit);

// Silk-screened text; kerning spreads capitals as panel legends usually are.
void print(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, const juce::Font& font,
           juce::Colour colour, juce::Justification justification = juce::Justification::centred,
           float kerning = 0.08f);

// Raised lettering of a cast badge: a highlight above, a shadow below.
void embossed(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
              const juce::Font& font, juce::Colour colour,
              juce::Justification justification = juce::Justification::centredLeft, float kerning = 0.04f);

} // namespace artwork
