#pragma once

#include "KnobPainter.h"

#include <juce_graphics/juce_graphics.h>

// What both unit faces share: their size, where they sit in the rack and the
// way their controls are cut out of them.
namespace artwork::face
{

constexpr int width = 1995;
constexpr int height = 241;
// The channel-1 face's top-left corner in the editor; channel 2 lies 241 lower.
constexpr int editorX = 53;
constexpr int editorY = 82;

// A control's rectangle on the face, from its place in the editor (channel 1).
inline juce::Rectangle<int> fromEditor(int x, int y, int w, int h)
{
    return {x - editorX, y - editorY, w, h};
}

// The plate: a coloured panel with rolled edges and four mounting screws.
void paintPlate(juce::Graphics& g, juce::Colour colour, juce::uint32 seed, bool brushed);

void label(juce::Graphics& g, juce::Rectangle<int> control, const juce::String& text, juce::Colour colour,
           float below = 6.0f, float size = 13.0f);

// The channel number, small, where no control covers it.
void channelBadge(juce::Graphics& g, juce::Rectangle<float> area, int channel, juce::Colour ink,
                  juce::Colour paper);

// A chrome footswitch in its hex nut; pressed in (on) it stands lower and
// throws less shadow.
void stompSwitch(juce::Graphics& g, juce::Point<float> centre, float nutRadius, bool on);

// A knob's filmstrip: its frames are cut from the bare face at its place.
juce::Image knobStrip(const juce::Image& bareFace, juce::Rectangle<int> place, const KnobPainter& knob,
                      float radius);

// Draws frame k of a strip of frames the size of `place` into `place`.
void drawFrame(juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> place, int k,
               int columns = 10);

} // namespace artwork::face
