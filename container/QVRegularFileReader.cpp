/*
 * Opens a file only once std::filesystem finds a regular file at its path, following links, and
 * caps the bytes taken by the stated size and by what is actually read.
 */
#include "QVRegularFileReader.h"

#include <filesystem>

namespace
{
std::filesystem::path pathOf(const juce::File& file)
{
    return std::filesystem::u8path(file.getFullPathName().toStdString());
}
} // namespace

bool QVRegularFileReader::isRegularFile(const juce::File& file)
{
    std::error_code error;
    // The error_code overload reports a failure as false instead of throwing.
    return file != juce::File() && std::filesystem::is_regular_file(pathOf(file), error);
}

QVRegularFileReader::Result QVRegularFileReader::read(const juce::File& file, juce::int64 maximumBytes)
{
    if (!isRegularFile(file))
        return {{}, file != juce::File() && file.exists() ? Failure::notARegularFile : Failure::missing};
    if (file.getSize() > maximumBytes)
        return {{}, Failure::tooLarge};

    juce::FileInputStream in(file);
    if (!in.openedOk())
        return {{}, Failure::unreadable};

    // The file may have grown since its size was taken.
    juce::MemoryBlock bytes;
    // Asking for one byte past the limit shows growth: with a limit of 100, reading 101 bytes
    // means too large.
    if (in.readIntoMemoryBlock(bytes, maximumBytes + 1) > static_cast<size_t>(maximumBytes))
        return {{}, Failure::tooLarge};
    if (in.getStatus().failed())
        return {{}, Failure::unreadable};

    return {juce::String::createStringFromData(bytes.getData(), static_cast<int>(bytes.getSize())),
            Failure::none};
}
