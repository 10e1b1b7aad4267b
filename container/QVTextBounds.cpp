#include "QVTextBounds.h"

namespace
{
using Cursor = juce::String::CharPointerType;

bool startsWith(Cursor cursor, const char* prefix)
{
    return cursor.compareUpTo(juce::CharPointer_ASCII(prefix), static_cast<int>(std::strlen(prefix))) == 0;
}

// Moves past the next occurrence of terminator; false when there is none.
bool skipPast(Cursor& cursor, const char* terminator)
{
    const auto found = cursor.indexOf(juce::CharPointer_ASCII(terminator));
    if (found < 0)
        return false;
    cursor += found + static_cast<int>(std::strlen(terminator));
    return true;
}

// Walks an XML text the way JUCE's XmlDocument reads it, without recursing, and counts the
// elements that are open at once. Wherever JUCE would report an error (after which its
// result is discarded anyway) or read on in a way this walk does not follow, the text is
// refused, so the count never falls behind the parser's own recursion.
class XmlNesting
{
public:
    explicit XmlNesting(const juce::String& text) : cursor(text.getCharPointer()) {}

    bool withinDepth()
    {
        if (!skipSpace() || *cursor != '<')
            return true; // no document element: the parser stops before recursing
        if (cursor[1] == '!')
            return false; // a document type, or no element at all

        int depth = 0;
        if (!readStartTag(depth))
            return false;

        while (depth > 0)
        {
            if (!skipSpace(false))
                return false;

            if (*cursor == '<')
            {
                if (!readMarkupInContent(depth))
                    return false;
                if (stopped)
                    return true;
            }
            else if (!readCharacters())
            {
                return false;
            }
        }
        return true; // JUCE ignores whatever follows the document element
    }

private:
    // JUCE's skipNextWhiteSpace: blanks, comments and processing instructions. False at
    // the end of the text or in an unterminated comment or instruction. Inside an
    // element's content an instruction is left in place for the caller to refuse: when
    // text follows it there, JUCE's parser goes round in a loop for ever.
    bool skipSpace(bool skipInstructions = true)
    {
        for (;;)
        {
            cursor = cursor.findEndOfWhitespace();
            if (cursor.isEmpty())
                return false;
            if (startsWith(cursor, "<!--"))
            {
                cursor += 4;
                if (!skipPast(cursor, "-->"))
                    return false;
                continue;
            }
            if (skipInstructions && startsWith(cursor, "<?"))
            {
                cursor += 2;
                if (!skipPast(cursor, "?>"))
                    return false;
                continue;
            }
            return true;
        }
    }

    static bool isDigit(juce::juce_wchar c) { return c >= '0' && c <= '9'; }

    static bool isNameCharacter(juce::juce_wchar c)
    {
        // JUCE's own table below 160, its letter test above.
        if (c < 160)
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '-' ||
                   c == ':' || c == '.';
        return juce::CharacterFunctions::isLetterOrDigit(c);
    }

    bool skipName()
    {
        if (!isNameCharacter(*cursor))
            return false;
        while (isNameCharacter(*cursor))
            ++cursor;
        return true;
    }

    // At "&": the predefined entities and character references move the parser on by
    // their own length. Any other name JUCE looks up in a document type, or when there is
    // none returns as text that it parses as markup if it starts with "<".
    bool skipEntity()
    {
        ++cursor;
        for (const char* predefined : {"amp;", "quot;", "apos;", "lt;", "gt;"})
        {
            const auto length = static_cast<int>(std::strlen(predefined));
            if (cursor.compareIgnoreCaseUpTo(juce::CharPointer_ASCII(predefined), length) == 0)
            {
                cursor += length;
                return true;
            }
        }

        if (*cursor != '#')
            return false;
        ++cursor;

        const bool hex = *cursor == 'x' || *cursor == 'X';
        if (hex)
            ++cursor;
        else if (!isDigit(*cursor))
            return false;

        const int maximumDigits = hex ? 8 : 12;
        for (int digits = 0; *cursor != ';'; ++digits, ++cursor)
        {
            const bool digit =
                hex ? juce::CharacterFunctions::getHexDigitValue(*cursor) >= 0 : isDigit(*cursor);
            if (!digit || digits == maximumDigits)
                return false;
        }
        ++cursor;
        return true;
    }

    bool skipQuotedValue()
    {
        const auto quote = *cursor;
        ++cursor;
        for (;;)
        {
            const auto c = *cursor;
            if (c == 0)
                return false;
            if (c == quote)
            {
                ++cursor;
                return true;
            }
            if (c == '&')
            {
                if (!skipEntity())
                    return false;
            }
            else
            {
                ++cursor;
            }
        }
    }

    // At "<" of a start tag: reads the name and attributes. Adds a level when the element
    // has content to read; false where JUCE would report an error.
    bool readStartTag(int& depth)
    {
        ++cursor;
        if (!isNameCharacter(*cursor) && !skipSpace())
            return false;
        if (!skipName())
            return false;

        for (;;)
        {
            if (!skipSpace())
                return false;

            const auto c = *cursor;
            if (c == '/' && cursor[1] == '>')
            {
                cursor += 2;
                return true;
            }
            if (c == '>')
            {
                ++cursor;
                return ++depth <= QVTextBounds::maximumDepth;
            }
            if (!skipName() || !skipSpace() || *cursor != '=')
                return false;
            ++cursor;
            if (!skipSpace())
                return false;
            if (*cursor != '"' && *cursor != '\'')
                return true; // JUCE ends the element here, without content, and reads on
            if (!skipQuotedValue())
                return false;
        }
    }

    // At "<" inside an element's content.
    bool readMarkupInContent(int& depth)
    {
        if (cursor[1] == '/')
        {
            const auto end = cursor.indexOf(static_cast<juce::juce_wchar>('>'));
            if (end < 0)
            {
                stopped = true; // every open element ends here, without an error
                return true;
            }
            cursor += end + 1;
            --depth;
            return true;
        }
        if (startsWith(cursor, "<![CDATA["))
        {
            cursor += 9;
            return skipPast(cursor, "]]>");
        }
        if (cursor[1] == '!' || cursor[1] == '?')
            return false;
        return readStartTag(depth);
    }

    // Text up to the next markup; comments inside it are skipped.
    bool readCharacters()
    {
        for (;;)
        {
            const auto c = *cursor;
            if (c == '<')
            {
                if (!startsWith(cursor, "<!--"))
                    return true;
                cursor += 4;
                if (!skipPast(cursor, "-->"))
                    return false;
            }
            else if (c == 0)
            {
                return false;
            }
            else if (c == '&')
            {
                if (!skipEntity())
                    return false;
            }
            else
            {
                ++cursor;
            }
        }
    }

    Cursor cursor;
    bool stopped = false;
};

// JUCE's JSON parser recurses into arrays and objects and stops at the first error, so
// counting brackets outside strings follows it as far as it can go. Only ASCII characters
// matter here and UTF-8 never uses their bytes inside other characters, so bytes will do.
bool jsonWithinDepth(const juce::String& text)
{
    const auto* c = text.toRawUTF8();
    int depth = 0;
    while (*c != 0)
    {
        if (*c == '"' || *c == '\'')
        {
            const char quote = *c++;
            while (*c != 0 && *c != quote)
                c += (*c == '\\' && c[1] != 0) ? 2 : 1;
            if (*c == 0)
                return true; // an unterminated string ends the parse
        }
        else if (*c == '[' || *c == '{')
        {
            if (++depth > QVTextBounds::maximumDepth)
                return false;
        }
        else if ((*c == ']' || *c == '}') && depth > 0)
        {
            --depth;
        }
        ++c;
    }
    return true;
}
} // namespace

QVTextBounds::Verdict QVTextBounds::check(const juce::String& text, Syntax syntax, juce::int64 maximumBytes)
{
    if (static_cast<juce::int64>(text.getNumBytesAsUTF8()) > maximumBytes)
        return Verdict::tooLarge;
    const bool withinDepth = syntax == Syntax::xml ? XmlNesting(text).withinDepth() : jsonWithinDepth(text);
    return withinDepth ? Verdict::admitted : Verdict::malformed;
}

bool QVTextBounds::admits(const juce::String& text, Syntax syntax, juce::int64 maximumBytes)
{
    return check(text, syntax, maximumBytes) == Verdict::admitted;
}

QVTextBounds::FileText QVTextBounds::read(const juce::File& file, Syntax syntax, juce::int64 maximumBytes)
{
    auto [text, failure] = QVRegularFileReader::read(file, maximumBytes);
    if (failure != QVRegularFileReader::Failure::none)
        return {{}, failure};
    const auto verdict = check(text, syntax, maximumBytes);
    return {std::move(text), failure, verdict};
}

std::optional<juce::String> QVTextBounds::readFile(const juce::File& file, Syntax syntax,
                                                   juce::int64 maximumBytes)
{
    auto reading = read(file, syntax, maximumBytes);
    if (reading.failure != QVRegularFileReader::Failure::none || reading.verdict != Verdict::admitted)
        return std::nullopt;
    return std::move(reading.text);
}

bool QVTextBounds::admitsBinaryXml(const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magicXmlNumber = 0x21324356;
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt(data) != magicXmlNumber)
        return true;

    const auto storedLength =
        static_cast<int>(juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(data, 4)));
    if (storedLength <= 0)
        return true;

    const auto length = std::min(sizeInBytes - 8, storedLength);
    if (length > maximumDocumentBytes)
        return false;
    return admits(juce::String::fromUTF8(static_cast<const char*>(data) + 8, length), Syntax::xml);
}
