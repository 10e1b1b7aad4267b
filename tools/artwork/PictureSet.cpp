/*
 * Holds the pictures of one run in the order they were added, each paired with its file name, and
 * writes them out as PNG files. get scans from the front and returns the first name that matches.
 * An unknown name gives back a shared, invalid image.
 */
#include "PictureSet.h"

#include <iostream>

namespace artwork
{

void PictureSet::add(const juce::String& fileName, const juce::Image& image)
{
    jassert(image.isValid());
    pictures.emplace_back(fileName, image);
}

const juce::Image& PictureSet::get(const juce::String& fileName) const
{
    for (const auto& [name, image] : pictures)
        if (name == fileName)
            return image;
    static const juce::Image none;
    return none;
}

bool PictureSet::writeAll(const juce::File& folder) const
{
    for (const auto& [name, image] : pictures)
        if (!writePng(image, folder.getChildFile(name)))
            return false;
    return true;
}

bool writePng(const juce::Image& image, const juce::File& file)
{
    // Deleting first is needed because FileOutputStream appends to an existing file; without it,
    // older bytes would stay in the file.
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat png;
    if (!out.openedOk() || !png.writeImageToStream(image, out))
    {
        std::cerr << "cannot write " << file.getFullPathName() << "\n";
        return false;
    }
    return true;
}

} // namespace artwork
