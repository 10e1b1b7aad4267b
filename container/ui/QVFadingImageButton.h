#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An image button of the frame that fades its own opacity, over 250 ms, to the opacity of
// the state it enters (normal, over, down; a toggled-on button counts as down). The same
// three opacities weight its images.
class QVFadingImageButton : public juce::ImageButton
{
public:
    static constexpr int fadeMilliseconds = 250;

    QVFadingImageButton(float normalAlpha, float overAlpha, float downAlpha);

    // The opacity the button fades to in its present state.
    float targetAlpha() const;

    const float fadeNormalAlpha;
    const float fadeOverAlpha;
    const float fadeDownAlpha;

protected:
    // The images shown as every frame image button shows them, weighted by the fade's opacities.
    void setFadingImages(const juce::Image& normal, const juce::Image& over, const juce::Image& down);

    // Installs the fade as the state-change handler.
    void installFade();

private:
    void fadeToState();
};
