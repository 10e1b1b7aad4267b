#include "QVFileReplacer.h"

#include "QVKeptFileMode.h"
#include "QVLinkTarget.h"

namespace
{
// The longest start of text that takes at most maximumBytes in UTF-8.
juce::String leadingBytes(const juce::String& text, int maximumBytes)
{
    const auto start = text.getCharPointer();
    auto end = start;
    for (int bytes = 0; !end.isEmpty(); ++end)
    {
        bytes += static_cast<int>(juce::CharPointer_UTF8::getBytesRequiredFor(*end));
        if (bytes > maximumBytes)
            break;
    }
    return juce::String(start, end);
}
} // namespace

juce::File QVFileReplacer::temporaryFileFor(const juce::File& target, TempName tempName)
{
    // Random enough that two processes saving at the same moment never pick one name.
    const auto marks = "_temp" + juce::Uuid().toString().substring(0, 12);
    const juce::String dot = tempName == TempName::hidden ? "." : "";
    const juce::String extension = ".tmp";

    // The target's name is cut so that the temporary name fits wherever the target's does: it
    // takes no more bytes than the target's name (or than a short name does), never more than
    // file systems take for one name.
    const auto targetName = target.getFileName();
    const auto budget =
        juce::jlimit(minimumNameBytes, maximumNameBytes, static_cast<int>(targetName.getNumBytesAsUTF8()));
    const auto room = budget - static_cast<int>(dot.length() + marks.length() + extension.length());
    return target.getParentDirectory().getNonexistentChildFile(dot + leadingBytes(targetName, room) + marks,
                                                               extension, false);
}

bool QVFileReplacer::replaceWithText(const juce::File& target, const juce::String& text, TempName tempName)
{
    // Renamed over a link, the temporary file would take the link's place: it replaces the
    // file the link leads to instead, beside that file, so that the rename stays in one folder.
    const auto destination = QVLinkTarget::resolve(target);
    if (!destination.has_value() || destination->isDirectory())
        return false;

    const juce::TemporaryFile temp(*destination, temporaryFileFor(*destination, tempName));
    const QVKeptFileMode keptMode(*destination, temp.getFile());
    if (!keptMode.ready())
        return false;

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
    if (temp.getFile().getSize() != static_cast<juce::int64>(bytes) || !keptMode.apply())
        return false;

    return temp.overwriteTargetFileWithTemporary();
}
