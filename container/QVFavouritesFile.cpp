#include "QVFavouritesFile.h"

#include "QVFileReplacer.h"
#include "QVTextBounds.h"

QVFavouritesFile::QVFavouritesFile(const juce::File& userDataFolder)
    : file(userDataFolder.getChildFile(fileName))
{
}

QVFavouritesFile::ReadResult QVFavouritesFile::read(juce::Array<juce::var>& elements) const
{
    elements.clear();
    if (!file.existsAsFile())
        return ReadResult::missing;

    const auto text = QVTextBounds::readFile(file, QVTextBounds::Syntax::json, maximumBytes);
    if (!text)
        return ReadResult::notAnArray;

    auto parsed = juce::JSON::parse(*text);
    auto* array = parsed.getArray();
    if (array == nullptr)
        return ReadResult::notAnArray;

    elements.swapWith(*array);
    return ReadResult::array;
}

bool QVFavouritesFile::write(const juce::StringArray& entries) const
{
    juce::Array<juce::var> array;
    for (const auto& entry : entries)
        array.add(entry);

    const auto text = juce::JSON::toString(juce::var(array)).replace("\r\n", "\n").replace("\n", "\r\n");

    if (!file.getParentDirectory().createDirectory())
        return false;
    return QVFileReplacer::replaceWithText(file, text, QVFileReplacer::TempName::hidden);
}
