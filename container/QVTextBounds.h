#pragma once

#include "QVRegularFileReader.h"

#include <juce_core/juce_core.h>

#include <optional>

// Bounds on text that comes from outside (host states, preset, favourites and settings
// files, update replies), checked before JUCE's XML and JSON parsers see it. Those parsers
// recurse once per level of nesting, so a text nested deep enough overflows the stack of
// whichever thread parses it; a text over the bounds is treated as the damaged text it is.
class QVTextBounds
{
public:
    // Far above what the plug-in writes (presets and host states are two levels deep, the
    // settings three, the favourites one), far below what overflows a small thread stack:
    // JUCE's XML parser takes about 330 bytes of stack per level, its JSON parser about 190.
    static constexpr int maximumDepth = 64;
    // Presets, host states and settings are a few kilobytes (some twenty with a long path of
    // characters written as references). JUCE's XML parser takes time that grows with the
    // square of some texts' size: it appends each character reference to its attribute's
    // value, and a string that grows by exactly what is appended is copied whole each time;
    // new attribute and element names go into a sorted pool one by one. At this size the
    // worst of them still parses in less than a tenth of a second (at four megabytes, in over
    // half a minute).
    static constexpr juce::int64 maximumDocumentBytes = 256 << 10;

    enum class Syntax
    {
        xml,
        json
    };

    enum class Verdict
    {
        admitted,
        tooLarge,
        malformed
    };

    // Admitted when the text is at most maximumBytes long in UTF-8 and nests no deeper than
    // maximumDepth. An XML text must also declare no document type and use no entities but
    // the predefined and numeric ones: JUCE expands any other entity into markup it then
    // parses, or from a document type, which the plug-in never writes.
    static Verdict check(const juce::String& text, Syntax syntax,
                         juce::int64 maximumBytes = maximumDocumentBytes);
    static bool admits(const juce::String& text, Syntax syntax,
                       juce::int64 maximumBytes = maximumDocumentBytes);

    // A file's text as QVRegularFileReader reads it, or why the reader gave none; and, once
    // read, these bounds' verdict on it (a file in UTF-16 can take more room decoded than on
    // disk).
    struct FileText
    {
        juce::String text;
        QVRegularFileReader::Failure failure = QVRegularFileReader::Failure::none;
        Verdict verdict = Verdict::admitted;
    };
    static FileText read(const juce::File& file, Syntax syntax,
                         juce::int64 maximumBytes = maximumDocumentBytes);

    // The text of a file when it was read and these bounds admit it; nothing otherwise.
    static std::optional<juce::String> readFile(const juce::File& file, Syntax syntax,
                                                juce::int64 maximumBytes = maximumDocumentBytes);

    // The same for the text of JUCE's binary XML form (a magic number, the text's length,
    // the text), which a host hands back as the plug-in's state. A block that is not in
    // that form is admitted: JUCE's reader refuses it without parsing.
    static bool admitsBinaryXml(const void* data, int sizeInBytes);
};
