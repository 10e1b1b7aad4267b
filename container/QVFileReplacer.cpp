#include "QVFileReplacer.h"

bool QVFileReplacer::replaceWithText(const juce::File& target, const juce::String& text, TempName tempName)
{
    if (target.isDirectory())
        return false;

    const juce::TemporaryFile temp(target,
                                   tempName == TempName::hidden ? juce::TemporaryFile::useHiddenFile : 0);
    const auto bytes = text.getNumBytesAsUTF8();
    {
        juce::FileOutputStream out(temp.getFile());
        if (!out.openedOk())
            return false;
        const bool written = out.write(text.toRawUTF8(), bytes);
        out.flush();
        if (!written || out.getStatus().failed())
            return false;
    }

    // A full disk can let the stream report success while the file came out short.
    if (temp.getFile().getSize() != static_cast<juce::int64>(bytes))
        return false;

    return temp.overwriteTargetFileWithTemporary();
}
