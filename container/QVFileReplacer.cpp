#include "QVFileReplacer.h"

juce::File QVFileReplacer::temporaryFileFor(const juce::File& target, TempName tempName)
{
    // Random enough that two processes saving at the same moment never pick one name.
    auto name = target.getFileName() + "_temp" + juce::Uuid().toString().substring(0, 12);
    if (tempName == TempName::hidden)
        name = "." + name;
    return target.getParentDirectory().getNonexistentChildFile(name, ".tmp", false);
}

bool QVFileReplacer::replaceWithText(const juce::File& target, const juce::String& text, TempName tempName)
{
    if (target.isDirectory())
        return false;

    const juce::TemporaryFile temp(target, temporaryFileFor(target, tempName));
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
