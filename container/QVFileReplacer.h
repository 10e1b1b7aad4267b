#pragma once

#include <juce_core/juce_core.h>

// Writes a whole text to a file through a temporary file beside it, so that the target
// is either replaced by the complete text or left as it was.
class QVFileReplacer
{
public:
    enum class TempName
    {
        visible,
        hidden
    };

    // Returns true when the target now holds exactly the text. On failure the temporary
    // file is removed and the target is untouched.
    static bool replaceWithText(const juce::File& target, const juce::String& text,
                                TempName tempName = TempName::visible);
};
