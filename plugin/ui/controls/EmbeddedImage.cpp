/*
 * Decodes the embedded bytes through the shared image store as a software image.
 */
#include "EmbeddedImage.h"

#include "QVImageStore.h"

juce::Image EmbeddedImage::decode() const
{
    return QVImageStore::get(data, size, juce::SoftwareImageType());
}
