#pragma once

#include <juce_core/juce_core.h>

// Reads files whose path anyone may have filled with something else: only a regular file
// (or a link to one) is opened, so a FIFO cannot block the reader and a link to a device
// cannot feed it without end, and no more than a given number of bytes is taken.
class QVRegularFileReader
{
public:
    // Why a file gave no text, for readers that tell the user.
    enum class Failure
    {
        none,
        missing,
        notARegularFile,
        tooLarge,
        unreadable
    };

    struct Result
    {
        juce::String text;
        Failure failure = Failure::none;
    };

    static bool isRegularFile(const juce::File& file);

    // The file's text, decoded as JUCE decodes file text (a byte order mark selects
    // UTF-16, UTF-8 otherwise), or why there is none: the file is missing, not a regular
    // file, longer than maximumBytes, or cannot be opened or read to its end.
    static Result read(const juce::File& file, juce::int64 maximumBytes);
};
