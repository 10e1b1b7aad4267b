#pragma once

#include <juce_core/juce_core.h>

// Writes a whole text to a file through a temporary file beside it, so that the target
// is either replaced by the complete text or left as it was. A target that is a symbolic link
// stays one: the file it finally leads to (QVLinkTarget) is replaced, and a link that dangles
// has the file it names made, when that file's folder is there. A replaced file keeps its mode
// and group (QVKeptFileMode). The temporary file ends in ".tmp", not in the target's
// extension: another instance listing the folder meanwhile (the preset menu takes every
// ".preset") must never read, repair or list a half-written file.
class QVFileReplacer
{
public:
    enum class TempName
    {
        visible,
        hidden
    };

    // Returns true when the target now holds exactly the text. On failure the temporary
    // file is removed and the target is untouched; a chain of links that loops or runs too
    // long fails before anything is written.
    static bool replaceWithText(const juce::File& target, const juce::String& text,
                                TempName tempName = TempName::visible);

    // What file systems take for one name, in bytes of UTF-8 (Linux, macOS).
    static constexpr int maximumNameBytes = 255;
    // What a temporary name may always take, whatever the target's.
    static constexpr int minimumNameBytes = 64;

    // A fresh name for the temporary file beside the target, no longer in bytes than the
    // target's own name or minimumNameBytes, whichever is more, and at most maximumNameBytes.
    static juce::File temporaryFileFor(const juce::File& target, TempName tempName);
};
