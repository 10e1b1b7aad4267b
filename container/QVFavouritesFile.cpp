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
    array.ensureStorageAllocated(entries.size());
    for (const auto& entry : entries)
        array.add(entry);

    // Written straight with "\r\n": JSON escapes every line end inside a string, so the only
    // ones are those of the layout. (Replacing them afterwards would copy the whole text once
    // per line.)
    juce::MemoryOutputStream text;
    text.setNewLineString("\r\n");
    juce::JSON::writeToStream(text, juce::var(array));

    if (!file.getParentDirectory().createDirectory())
        return false;
    return QVFileReplacer::replaceWithText(file, text.toUTF8(), QVFileReplacer::TempName::hidden);
}
