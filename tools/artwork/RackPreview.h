#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artwork
{

// The rack as the editor shows it, put together from the written pictures:
// the background, a KRX-1 face in channel 1 and an Ostrine face in channel 2,
// and every control of those faces at a setting.
class RackPreview
{
public:
    explicit RackPreview(juce::File imageFolder) : folder(std::move(imageFolder)) {}

    // An invalid image when a picture is missing.
    juce::Image render() const;

private:
    juce::Image load(const juce::String& fileName) const;

    juce::File folder;
};

} // namespace artwork
