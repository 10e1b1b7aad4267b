/*
 * Implements the fading button: installFade makes every state change call fadeToState, which
 * animates the component's opacity toward targetAlpha.
 */
#include "QVFadingImageButton.h"

#include "QVFocusless.h"
#include "QVImageButtonImages.h"

#include <cmath>

QVFadingImageButton::QVFadingImageButton(float normalAlpha, float overAlpha, float downAlpha)
    : juce::ImageButton(juce::String()), fadeNormalAlpha(normalAlpha), fadeOverAlpha(overAlpha),
      fadeDownAlpha(downAlpha)
{
    makeFocusless(*this);
}

float QVFadingImageButton::targetAlpha() const
{
    // A toggled-on button uses the down opacity even while the mouse is over it.
    if (getToggleState() || getState() == buttonDown)
        return fadeDownAlpha;
    if (getState() == buttonOver)
        return fadeOverAlpha;
    return fadeNormalAlpha;
}

void QVFadingImageButton::setFadingImages(const juce::Image& normal, const juce::Image& over,
                                          const juce::Image& down)
{
    QVImageButtonImages::set(*this, {normal, fadeNormalAlpha}, {over, fadeOverAlpha}, {down, fadeDownAlpha});
}

void QVFadingImageButton::installFade()
{
    onStateChange = [this] { fadeToState(); };
}

void QVFadingImageButton::fadeToState()
{
    // A component keeps its opacity in 8 bits: within half a step it is already there.
    const auto target = targetAlpha();
    // Example: a button at 0.8 asked for 0.801 differs by less than 0.00196, so no animation
    // starts.
    if (std::abs(getAlpha() - target) < 0.5f / 255.0f)
        return;
    // The bounds passed are the current ones, so only the opacity changes. A new call replaces an
    // animation still running on this button.
    juce::Desktop::getInstance().getAnimator().animateComponent(this, getBounds(), target, fadeMilliseconds,
                                                                false, 0.0, 0.0);
}
