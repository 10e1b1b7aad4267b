#include "EmbeddedImage.h"

juce::Image EmbeddedImage::decode() const
{
    return juce::SoftwareImageType().convert(juce::ImageCache::getFromMemory(data, size));
}
