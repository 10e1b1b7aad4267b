#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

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
    bool isSliding() const;
    int textWidth() const;
    int availableWidth() const;
};
