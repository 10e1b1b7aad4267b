#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace artwork
{

// A knob seen from the front, turned to a proportion of its travel: the
// pointer sweeps clockwise from about 7 o'clock (0) to about 5 o'clock (1).
// Only the pointer and the grip turn; the light on the knob stays put.
class KnobPainter
{
public:
    enum class Kind
    {
        skirted, // black skirt with an aluminium cap and a white line
        fluted,  // cream bakelite with scalloped sides and a black line
        small    // small black rack knob with a silver line
    };

    explicit KnobPainter(Kind knobKind) : kind(knobKind) {}

    static float angleFor(float proportion);

    void paint(juce::Graphics& g, juce::Point<float> centre, float radius, float proportion) const;

private:
    void paintSkirted(juce::Graphics& g, juce::Point<float> centre, float radius, float angle) const;
    void paintFluted(juce::Graphics& g, juce::Point<float> centre, float radius, float angle) const;
    void paintSmall(juce::Graphics& g, juce::Point<float> centre, float radius, float angle) const;

    Kind kind;
};

// The printed scale around a knob: ticks from 7 to 5 o'clock, longer at the
// ends (and at the centre of a bipolar control).
void paintScale(juce::Graphics& g, juce::Point<float> centre, float inner, float outer, int ticks,
                juce::Colour colour, bool bipolar);

// 100 frames of one control in a 10 x 10 grid, row by row from minimum to
// maximum. Each frame starts as the given background and is then painted
// with the proportion of its place in the travel.
using FramePainter = std::function<void(juce::Graphics&, juce::Rectangle<float> frame, float proportion)>;
juce::Image filmstrip(const juce::Image& background, const FramePainter& painter);

// Frames stacked vertically, the first on top.
juce::Image verticalStrip(const juce::Image& background, int frames,
                          const std::function<void(juce::Graphics&, juce::Rectangle<float>, int)>& painter);

} // namespace artwork
