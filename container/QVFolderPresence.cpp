#include "QVFolderPresence.h"

namespace
{
bool holdsAnything(const juce::File& folder)
{
    // The first entry, hidden ones included, is enough: a folder may hold many.
    const juce::RangedDirectoryIterator entries(folder, false, "*", juce::File::findFilesAndDirectories);
    return entries != juce::RangedDirectoryIterator();
}
} // namespace

bool QVFolderPresence::isSurelyThere(const juce::File& folder)
{
    const auto [entry, isNew] = known.try_emplace(folder.getFullPathName(), false);
    if (isNew)
        entry->second = folder.isDirectory() && holdsAnything(folder);
    return entry->second;
}
