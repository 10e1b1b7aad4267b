/*
 * Decodes the filmstrip once at construction, then on each paint copies the frame for the position
 * onto the knob.
 */
#include "FilmstripLookAndFeel.h"

FilmstripLookAndFeel::FilmstripLookAndFeel(EmbeddedImage filmstrip, FilmstripLayout layoutToUse)
    : filmstripImage(filmstrip.decode()), layout(std::move(layoutToUse))
{
}

void FilmstripLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosProportional, float, float, juce::Slider&)
{
    const auto source = layout.sourceFor(sliderPosProportional, width, height);
    // The draw area's size is used as the frame size. False draws the image's own colours rather
    // than filling its alpha with the current brush.
    g.drawImage(filmstripImage, x, y, width, height, source.getX(), source.getY(), source.getWidth(),
                source.getHeight(), false);
}
