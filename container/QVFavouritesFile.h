#pragma once

#include <juce_core/juce_core.h>

// The favourites list on disk: a JSON array of preset paths in the user data folder,
// shared by every instance of the plug-in.
class QVFavouritesFile
{
public:
    static inline const juce::String fileName{"FavouritePresets.qv"};
    // About a million entries; a list no one marks by hand but that still loads in seconds.
    static constexpr juce::int64 maximumBytes = 128 << 20;

    explicit QVFavouritesFile(const juce::File& userDataFolder);

    const juce::File& getFile() const { return file; }

    // Whether the file exists and holds a JSON array; the elements only in the last case.
    // A file that is no regular file, or is larger or nested deeper than the bounds of
    // outside text, holds no array.
    enum class ReadResult
    {
        missing,
        notAnArray,
        array
    };
    ReadResult read(juce::Array<juce::var>& elements) const;

    // Replaces the file with the list in JUCE's default JSON layout and "\r\n" line ends.
    bool write(const juce::StringArray& entries) const;

private:
    juce::File file;
};
