#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// How the frame's image buttons show their pictures: each scales with the button, keeps its
// proportions and carries no overlay colour.
class QVImageButtonImages
{
public:
    struct Picture
    {
        juce::Image image;
        float opacity;
    };

    static void set(juce::ImageButton& button, const Picture& normal, const Picture& over,
                    const Picture& down)
    {
        const juce::Colour none{juce::Colours::transparentBlack};
        button.setImages(false, true, true, normal.image, normal.opacity, none, over.image, over.opacity,
                         none, down.image, down.opacity, none, 0.0f);
    }

    // One picture at one opacity in every state.
    static void set(juce::ImageButton& button, const juce::Image& image, float opacity)
    {
        const Picture picture{image, opacity};
        set(button, picture, picture, picture);
    }
};
