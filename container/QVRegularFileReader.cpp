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
    return file != juce::File() && std::filesystem::is_regular_file(pathOf(file), error);
}

std::optional<juce::String> QVRegularFileReader::readText(const juce::File& file, juce::int64 maximumBytes)
{
    if (!isRegularFile(file) || file.getSize() > maximumBytes)
        return std::nullopt;

    juce::FileInputStream in(file);
    if (!in.openedOk())
        return std::nullopt;

    // The file may have grown since its size was taken.
    juce::MemoryBlock bytes;
    if (in.readIntoMemoryBlock(bytes, maximumBytes + 1) > static_cast<size_t>(maximumBytes) ||
        in.getStatus().failed())
        return std::nullopt;

    return juce::String::createStringFromData(bytes.getData(), static_cast<int>(bytes.getSize()));
}
