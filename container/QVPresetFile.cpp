#include "QVPresetFile.h"

#include "QVFileReplacer.h"

std::unique_ptr<juce::XmlElement> QVPresetFile::read(const juce::File& file)
{
    if (!file.existsAsFile())
        return nullptr;

    auto xml = juce::XmlDocument::parse(file);
    // Exact: JUCE compares tag names ignoring case, but the state type must match exactly.
    if (xml == nullptr || xml->getTagName() != rootTag)
        return nullptr;
    return xml;
}

bool QVPresetFile::write(const juce::XmlElement& preset, const juce::File& file)
{
    return QVFileReplacer::replaceWithText(file, preset.toString());
}
