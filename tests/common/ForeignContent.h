#pragma once

#include <juce_core/juce_core.h>

// A state or preset of the plug-in's own, filled with what another program or a later version
// may put into it and the plug-in does not know, up to a given size: what a host or a preset
// file may hand back.
namespace foreignContent
{
// The plug-in's own text in the parts between which foreign content goes.
struct OwnText
{
    juce::String head;       // what precedes the root element (an XML declaration)
    juce::String rootStart;  // "<Parameters presetName=..." up to its ">"
    juce::String parameters; // the "<PARAM .../>" elements, in the stored order

    static OwnText of(const juce::String& text)
    {
        const auto root = text.fromFirstOccurrenceOf("<Parameters", true, false);
        return {text.upToFirstOccurrenceOf("<Parameters", false, false),
                root.upToFirstOccurrenceOf(">", false, false),
                root.fromFirstOccurrenceOf(">", false, false).upToLastOccurrenceOf("</", false, false)};
    }

    juce::String with(const juce::String& inRoot, const juce::String& parameterElements) const
    {
        return head + rootStart + inRoot + ">" + parameterElements + "</Parameters>";
    }
};

enum class Kind
{
    unknownElements,
    quotesInsideSingleQuotes,
    unknownAttributeNames,
    parametersWithOtherContentAndLaterDuplicates
};

inline constexpr Kind allKinds[]{Kind::unknownElements, Kind::quotesInsideSingleQuotes,
                                 Kind::unknownAttributeNames,
                                 Kind::parametersWithOtherContentAndLaterDuplicates};

inline const char* nameOf(Kind kind)
{
    switch (kind)
    {
    case Kind::unknownElements:
        return "unknownElements";
    case Kind::quotesInsideSingleQuotes:
        return "quotesInsideSingleQuotes";
    case Kind::unknownAttributeNames:
        return "unknownAttributeNames";
    case Kind::parametersWithOtherContentAndLaterDuplicates:
        break;
    }
    return "parametersWithOtherContentAndLaterDuplicates";
}

inline juce::String quotes(int count)
{
    return juce::String::repeatedString("\"", count);
}

// The own text filled with foreign content of the kind to about the given number of bytes, each
// kind one that JUCE writes back as large or larger: elements of another program; a value
// holding quotation marks in single quotes (each written back as "&quot;"); attribute names by
// the thousand; parameter elements with content of their own, an unknown parameter before them
// and duplicates with other values after them.
inline juce::String filled(Kind kind, const OwnText& own, int bytes)
{
    const auto roomBeside = [&](const juce::String& inRoot, const juce::String& parameters)
    { return bytes - own.with(inRoot, parameters).length(); };

    switch (kind)
    {
    case Kind::unknownElements:
    {
        const juce::String element{"<Unknown note=\"of another program\"/>"};
        const auto count = roomBeside({}, own.parameters) / element.length();
        return own.with({}, juce::String::repeatedString(element, count) + own.parameters);
    }
    case Kind::quotesInsideSingleQuotes:
        return own.with(" note='" + quotes(roomBeside(" note=''", own.parameters)) + "'", own.parameters);
    case Kind::unknownAttributeNames:
    {
        juce::MemoryOutputStream names;
        const auto room = roomBeside({}, own.parameters);
        for (int index = 0; static_cast<int>(names.getDataSize()) + 12 < room; ++index)
            names << " a" << juce::String::toHexString(index * 7919) << "=\"\"";
        return own.with(names.toString(), own.parameters);
    }
    case Kind::parametersWithOtherContentAndLaterDuplicates:
        break;
    }
    const juce::String unknown{"<PARAM id=\"unknownParameter1\" value=\"1\"/>"};
    const auto duplicates = own.parameters.replace("value=\"", "value=\"9");
    const juce::String extra{" extra='' x=\"1\"><child/></PARAM>"};
    int elements = 0;
    for (auto at = own.parameters.indexOf("<PARAM"); at >= 0; at = own.parameters.indexOf(at + 1, "<PARAM"))
        ++elements;
    const auto perElement =
        roomBeside({}, unknown + own.parameters + duplicates) / juce::jmax(1, elements) - extra.length();
    return own.with(
        {}, unknown +
                own.parameters.replace("/>", " extra='" + quotes(perElement) + "' x=\"1\"><child/></PARAM>") +
                duplicates);
}
} // namespace foreignContent
