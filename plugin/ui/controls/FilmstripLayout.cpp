/*
 * Maps a knob position to a frame of the grid, then that frame to its source rectangle in the
 * image.
 */
#include "FilmstripLayout.h"

#include <algorithm>
#include <cmath>

FilmstripLayout FilmstripLayout::knobGrid(int framesLower)
{
    return {10, [framesLower](float proportion)
            {
                // E.g. 0.5 x 99 = 49.5 gives 50, and with framesLower 3 the result is 47; 0.01
                // gives 1, less 3 clamped to 0.
                const auto frame = static_cast<int>(std::ceil(proportion * 99.0f));
                return std::clamp(frame - framesLower, 0, 99);
            }};
}

juce::Rectangle<int> FilmstripLayout::sourceFor(float proportion, int frameWidth, int frameHeight) const
{
    const auto frame = frameFor(proportion);
    const auto column = frame % columns;
    // E.g. frame 47 in 10 columns is column 7, row 4.
    const auto row = static_cast<int>(std::floor(static_cast<double>(frame) / columns));
    return {column * frameWidth, row * frameHeight, frameWidth, frameHeight};
}
