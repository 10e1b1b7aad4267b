#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// Where a knob's image keeps its frames and which frame a knob position shows. Frames have
// the knob's own size and lie row by row in a grid of `columns` columns, frame 0 top left.
//
// Most knobs use knobGrid(): 100 frames in 10 x 10, frame ceil(position x 99). A knob whose
// picture is drawn some frames lower (the rack's output knob) passes that count; a knob with
// another rule (a selector of a few positions) gives its own columns and frame function.
struct FilmstripLayout
{
    int columns = 10;
    std::function<int(float proportion)> frameFor;

    // The ceiling of position x 99, in single precision as the slider hands it over, less
    // framesLower and never below frame 0.
    static FilmstripLayout knobGrid(int framesLower = 0);

    // The frame a proportional position 0..1 shows, cut at the draw area's size: only when
    // the area is one frame's size do the copied rectangles coincide with the image's frames.
    juce::Rectangle<int> sourceFor(float proportion, int frameWidth, int frameHeight) const;
};
