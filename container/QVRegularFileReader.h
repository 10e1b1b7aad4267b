#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Reads files whose path anyone may have filled with something else: only a regular file
// (or a link to one) is opened, so a FIFO cannot block the reader and a link to a device
// cannot feed it without end, and no more than a given number of bytes is taken.
class QVRegularFileReader
{
public:
    static bool isRegularFile(const juce::File& file);

    // The file's text, decoded as JUCE decodes file text (a byte order mark selects
    // UTF-16, UTF-8 otherwise). Nothing when the file is missing, not a regular file,
    // longer than maximumBytes or cannot be read.
    static std::optional<juce::String> readText(const juce::File& file, juce::int64 maximumBytes);
};
