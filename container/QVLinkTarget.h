#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The file a path finally names once its symbolic links are followed, so that a file kept
// elsewhere through a link (a synced or shared folder) is written where it lives and the link
// stays a link.
class QVLinkTarget
{
public:
    // As many links as the kernel follows for one path before it gives up.
    static constexpr int maximumHops = 40;

    // The path itself when it is no link, else the end of its chain of links, each relative
    // link taken from the folder of the link that holds it; the end may be missing (a link
    // that dangles). The result's folder is given as the system finds it (no links, no "..").
    // None when the chain loops or is longer than maximumHops, when a link cannot be read,
    // when the final folder is missing or when the path ends in no file name.
    static std::optional<juce::File> resolve(const juce::File& file);
};
