#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace artwork
{

// The pictures one run draws, each under the file name it is written as.
class PictureSet
{
public:
    void add(const juce::String& fileName, const juce::Image& image);
    const juce::Image& get(const juce::String& fileName) const;

    // Writes every picture as a PNG into the folder; false on the first failure.
    bool writeAll(const juce::File& folder) const;

private:
    std::vector<std::pair<juce::String, juce::Image>> pictures;
};

bool writePng(const juce::Image& image, const juce::File& file);

} // namespace artwork
