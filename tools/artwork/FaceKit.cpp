/*
 * Paints the parts that the unit faces share onto a juce::Graphics in face coordinates, using the
 * face size from FaceKit.h and the drawing helpers from Look.h. paintPlate lays the background
 * with its edge and screws, and label, channelBadge and stompSwitch draw on top of it. knobStrip
 * turns a knob into a filmstrip over a copy of the painted face, and drawFrame later draws one
 * frame of such a strip back into its place.
 */
#include "FaceKit.h"

#include "Look.h"

namespace artwork::face
{

void paintPlate(juce::Graphics& g, juce::Colour colour, juce::uint32 seed, bool brushed)
{
    const auto plate =
        juce::Rectangle<float>(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    if (brushed)
        brushedMetal(g, plate, colour, seed);
    else
        enamel(g, plate, colour, seed);
    bevel(g, plate, 0.0f, 4.0f, 0.9f);
    // A thin dark line where the plate meets the rack.
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.drawRect(plate, 1.0f);
    // Screws sit at x 16 and 1979 and at y 18 and 223. The last argument differs for each screw:
    // 1.12 at (16, 18), 5.22 at (16, 223), 20.75 at (1979, 18) and 24.85 at (1979, 223).
    for (const auto x : {16.0f, static_cast<float>(width) - 16.0f})
        for (const auto y : {18.0f, static_cast<float>(height) - 18.0f})
            screw(g, {x, y}, 6.5f, 0.6f + x * 0.01f + y * 0.02f);
}

void label(juce::Graphics& g, juce::Rectangle<int> control, const juce::String& text, juce::Colour colour,
           float below, float size)
{
    // A box 160 wide centred under the control, starting `below` under its bottom edge and 2.6
    // font sizes tall; with the defaults it starts 6 below and is 33.8 tall.
    const auto area =
        juce::Rectangle<float>(static_cast<float>(control.getCentreX()) - 80.0f,
                               static_cast<float>(control.getBottom()) + below, 160.0f, size * 2.6f);
    print(g, text, area, Fonts::bold(size), colour, juce::Justification::centredTop, 0.12f);
}

void channelBadge(juce::Graphics& g, juce::Rectangle<float> area, int channel, juce::Colour ink,
                  juce::Colour paper)
{
    g.setColour(paper);
    g.fillRoundedRectangle(area, 3.0f);
    g.setColour(ink);
    // Inset by half of the 1-pixel stroke so the border lies inside the filled area.
    g.drawRoundedRectangle(area.reduced(0.5f), 3.0f, 1.0f);
    print(g, "CH " + juce::String(channel), area, Fonts::bold(area.getHeight() * 0.62f), ink,
          juce::Justification::centred, 0.1f);
}

void stompSwitch(juce::Graphics& g, juce::Point<float> centre, float nutRadius, bool on)
{
    // The nut's bounding box, whose corners set the gradient's direction.
    const auto span = juce::Rectangle<float>(2.0f * nutRadius, 2.0f * nutRadius).withCentre(centre);
    juce::Path nut;
    nut.addPolygon(centre, 6, nutRadius, 0.0f);
    // The shadow is drawn before the fill so it lies beneath the nut.
    dropShadow(g, nut, nutRadius * 0.2f, nutRadius * 0.1f, 0.6f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xfff0f0ee), span.getTopLeft(),
                                           juce::Colour(0xff515357), span.getBottomRight(), false));
    g.fillPath(nut);
    g.setColour(juce::Colours::black.withAlpha(0.45f));
    g.strokePath(nut, juce::PathStrokeType(0.8f));
    // Pressed, the cap is smaller (0.58 against 0.65 of the nut radius) and shifted down-right
    // instead of up-left. Its shadow then uses small fixed sizes instead of ones that grow with
    // the nut.
    const auto radius = nutRadius * (on ? 0.58f : 0.65f);
    const auto plunger = juce::Rectangle<float>(2.0f * radius, 2.0f * radius)
                             .withCentre(centre.translated(on ? 0.5f : -0.5f, on ? 0.8f : -1.0f));
    juce::Path cap;
    cap.addEllipse(plunger);
    dropShadow(g, cap, on ? 2.0f : nutRadius * 0.22f, on ? 0.8f : nutRadius * 0.14f, 0.7f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xffffffff), plunger.getTopLeft(),
                                           juce::Colour(on ? 0xff6a6c70 : 0xff838589),
                                           plunger.getBottomRight(), false));
    g.fillEllipse(plunger);
    g.setColour(juce::Colours::black.withAlpha(0.35f));
    g.drawEllipse(plunger.reduced(radius * 0.25f), 1.0f);
    g.setColour(juce::Colours::white.withAlpha(0.6f));
    g.drawEllipse(plunger.reduced(radius * 0.32f).translated(0.5f, 0.7f), 0.7f);
}

juce::Image knobStrip(const juce::Image& bareFace, juce::Rectangle<int> place, const KnobPainter& knob,
                      float radius)
{
    // Each frame starts from the face as painted at place, with the knob drawn at the frame's
    // centre for that frame's proportion.
    return filmstrip(copyOf(bareFace, place),
                     [&](juce::Graphics& g, juce::Rectangle<float> frame, float proportion)
                     { knob.paint(g, frame.getCentre(), radius, proportion); });
}

void drawFrame(juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> place, int k, int columns)
{
    // Frame k sits at column k % columns and row k / columns; with 10 columns, frame 23 is taken
    // from 3 widths across and 2 heights down.
    g.drawImage(strip, place.getX(), place.getY(), place.getWidth(), place.getHeight(),
                (k % columns) * place.getWidth(), (k / columns) * place.getHeight(), place.getWidth(),
                place.getHeight());
}

} // namespace artwork::face
