#include "QVPresetFile.h"

#include "QVFileReplacer.h"
#include "QVTextBounds.h"

std::unique_ptr<juce::XmlElement> QVPresetFile::read(const juce::File& file)
{
    const auto text = QVTextBounds::readFile(file, QVTextBounds::Syntax::xml);
    if (!text)
        return nullptr;

    auto xml = juce::XmlDocument::parse(*text);
    // Exact: JUCE compares tag names ignoring case, but the state type must match exactly.
    if (xml == nullptr || xml->getTagName() != rootTag)
        return nullptr;
    return xml;
}

bool QVPresetFile::write(const juce::XmlElement& preset, const juce::File& file)
{
    return QVFileReplacer::replaceWithText(file, preset.toString());
}

bool QVPresetFile::rewrite(const juce::XmlElement& preset, const juce::File& file)
{
    // Room for a longer name and another line-end and attribute layout, nothing more.
    constexpr juce::int64 growthFactor = 2;
    constexpr juce::int64 growthAllowance = 4096;

    const auto text = preset.toString();
    if (static_cast<juce::int64>(text.getNumBytesAsUTF8()) > growthFactor * file.getSize() + growthAllowance)
        return false;
    return QVFileReplacer::replaceWithText(file, text);
}
