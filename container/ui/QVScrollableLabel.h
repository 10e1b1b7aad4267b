#pragma once

#include "QVDelayedCall.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A one-line label whose text may be wider than the label. Such a text is drawn shortened;
// when the mouse rests on the label it slides left after half a second until its end is
// in view, and jumps back when the mouse leaves.
class QVScrollableLabel : public juce::Label, public juce::Timer
{
public:
    static constexpr int scrollIntervalMs = 41;
    static constexpr float scrollStep = 0.02f;

    QVScrollableLabel();
    ~QVScrollableLabel() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void timerCallback() override;

    float getScrollProgress() const { return scrollProgress; }
    bool getIsOverflowing() const { return isOverflowing; }
    // How far the text is drawn left of its normal place.
    int getScrollOffset() const;

protected:
    // Whether the mouse is over the label itself (not its children).
    virtual bool isPointerOver() const { return isMouseOver(false); }

    float scrollProgress = 0.0f;
    int scrollDelayMs = 500;
    bool isOverflowing = false;

private:
    // The text as one line in the label's font: its width, and where each glyph of the line
    // JUCE lays out (the text trimmed) ends. Measured once per text and font, so that a
    // painting lays out only the glyphs it can show, however long the text is.
    struct Measure
    {
        juce::String text;
        juce::Font font;
        juce::String line;
        int width = 0;
        // Glyph i of the line spans edges[i] to edges[i + 1].
        std::vector<float> edges;
    };

    const Measure& measure() const;
    bool isSliding() const;
    int textWidth() const;
    int availableWidth() const;
    void drawText(juce::Graphics& g, juce::Rectangle<int> area) const;
    // The glyphs from first to last of the line, as text; leading blanks are left out and
    // first moved past them, as JUCE's layout would trim them.
    juce::String glyphRange(int& first, int last) const;

    mutable Measure measured;
    // The start of the slide, a delay after the mouse entered.
    QVDelayedCall slideStart{[this] { startTimer(scrollIntervalMs); }};
};
