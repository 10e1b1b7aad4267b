/*
 * Checks QVTextBounds, which decides before parsing whether XML text, JSON text or a binary XML
 * block is small and shallow enough to hand to JUCE's parsers. Tables of cases pair each text with
 * the expected answer. They feed two parameterised suites, one per syntax. Depth cases are built
 * from the library's own maximumDepth, so they stay on either side of it. Further tests parse
 * texts at the bound on a 128 KB thread stack, check the size limit, set the largest state the
 * plug-in writes against states that parse slowly, and show how a binary block's stored length
 * decides what is examined.
 */
#include "QVTextBounds.h"
#include "ContainerTestSupport.h"
#include "StoredState.h"

#include <string>

namespace
{
// Concatenates part the given number of times, so a count of zero gives an empty string. The
// reserve avoids repeated regrowth for the large texts the cases build, up to 100000 copies.
std::string repeat(const std::string& part, int times)
{
    std::string text;
    text.reserve(part.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Elements nested depth deep, each opened by open and closed by close.
std::string nestedXml(int depth, const std::string& open = "<a>", const std::string& close = "</a>")
{
    // Puts all opens before all closes, so depth equals the nesting level: with depth 2 and the
    // defaults this gives <a><a></a></a>.
    return repeat(open, depth) + repeat(close, depth);
}

std::string nestedJson(int depth)
{
    // Has the same shape as nestedXml, built from brackets: depth 3 gives [[[]]].
    return repeat("[", depth) + repeat("]", depth);
}

// Cases built from this value move with the limit, so they test its edges whatever the header sets
// it to.
constexpr int bound = QVTextBounds::maximumDepth;

// Holds one row of a parameterised suite: name becomes the test name's suffix, text is what is
// checked, and admitted is the expected result of QVTextBounds::admits.
struct TextCase
{
    const char* name;
    std::string text;
    bool admitted;
};

// Lets gtest print a failing case by its name instead of dumping a text that may be megabytes
// long.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

// Has the shape of a preset the plug-in writes, with a declaration and character references in an
// attribute; it must be admitted.
const std::string preset = R"(<?xml version="1.0" encoding="UTF-8"?>

<Parameters presetName="A &amp; B &#233; &#xE9;" companyName="Quovane" pluginName="QVVentrexRack"
            version="1.0.1">
  <PARAM id="amp1" value="1.0"/>
  <PARAM id="bypass" value="0.0"/>
</Parameters>
)";

// Each row states what admits returns. Texts past the bound, or with a document type, unknown
// entities or an unterminated value, are refused. Comments, CDATA, quoted closing marks and text
// after the root must neither hide levels nor add them. For example,
// closingMarksInsideValuesDoNotHideLevels nests bound + 1 elements whose attribute values hold />
// and </a>, and it must still count bound + 1 levels.
const TextCase xmlCases[]{
    {"ownPreset", preset, true},
    {"atTheBound", nestedXml(bound), true},
    {"overTheBound", nestedXml(bound + 1), false},
    {"userPresetOfTheReport", nestedXml(30000), false},
    {"selfClosingDoesNotNest", "<r>" + repeat("<a/>", 1000) + "</r>", true},
    {"attributesAtTheBound", nestedXml(bound, "<a x=\"/>\" y='</a>'>"), true},
    {"closingMarksInsideValuesDoNotHideLevels", nestedXml(bound + 1, "<a x=\"/>\" y='</a>'>"), false},
    {"commentsAndInstructionsAroundTheDocument",
     "<?xml version=\"1.0\"?><!-- a --><?pi x?>" + nestedXml(bound), true},
    {"commentsInsideTagsAndContent", "<r <!-- c --> x=\"1\"><!-- <a><a> -->text<!-- x --></r>", true},
    {"closingMarksInsideCommentsDoNotHideLevels", nestedXml(bound + 1, "<a><!-- </a> -->"), false},
    {"cdataIsText", "<r><![CDATA[" + repeat("<a>", 1000) + "]]></r>", true},
    {"documentType", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", false},
    {"entityParsedAsMarkup", "<r>&" + repeat("<b>", 1000) + ";</r>", false},
    {"unknownEntityInAValue", "<r x=\"&e;\"/>", false},
    {"instructionFollowedByTextLoopsTheParser", "<r><?pi?>text</r>", false},
    {"unquotedValueEndsTheElementThere", "<r><a x=1>" + nestedXml(bound - 1, "<b>", "</b>") + "</r>", true},
    {"unquotedValueDoesNotHideLevels", "<r><a x=1>" + nestedXml(bound, "<b>", "</b>") + "</r>", false},
    {"textAfterTheDocumentIsIgnored", "<r/>" + repeat("<a>", 1000), true},
    {"unterminatedCloseTagEndsEverything", "<r><a></", true},
    {"unterminatedValue", "<r x=\"" + repeat("<a>", 1000), false},
    {"noElement", "plain text", true},
};

// In JSON, brackets and braces both count as levels. Brackets inside double- or single-quoted
// strings, or after an escaped quote, do not count, and an unterminated string is admitted.
// closingBracketsInStringsDoNotHideLevels repeats an opening bracket followed by a quoted closing
// bracket bound + 1 times, so the quoted ones must not close anything.
const TextCase jsonCases[]{
    {"ownFavourites", "[\r\n  \"$FACTORY/KRX Default.preset\",\r\n  \"/a \\\"b\\\".preset\"\r\n]", true},
    {"atTheBound", nestedJson(bound), true},
    {"overTheBound", nestedJson(bound + 1), false},
    {"favouritesOfTheReport", repeat("[", 100000), false},
    {"objects", repeat("{\"a\":", bound + 1) + "1" + repeat("}", bound + 1), false},
    {"bracketsInStrings", "[\"" + repeat("[", 1000) + "\", '" + repeat("{", 1000) + "']", true},
    {"escapedQuotesStayInTheString", "[\"\\\"" + repeat("[", 1000) + "\"]", true},
    {"closingBracketsInStringsDoNotHideLevels", repeat("[\"]\",", bound + 1), false},
    {"unterminatedString", "[\"" + repeat("[", 1000), true},
};

// This empty fixture and the next exist only so that each syntax gets its own parameterised suite.
class XmlBoundsTest : public ::testing::TestWithParam<TextCase>
{
};
class JsonBoundsTest : public ::testing::TestWithParam<TextCase>
{
};

} // namespace

TEST_P(XmlBoundsTest, AdmitsWhatTheParserCanReadSafely)
{
    const auto& c = GetParam();
    // Converts with an explicit byte length rather than relying on a terminating zero, so the
    // whole std::string becomes the checked text.
    const auto text = juce::String::fromUTF8(c.text.data(), static_cast<int>(c.text.size()));
    EXPECT_EQ(QVTextBounds::admits(text, QVTextBounds::Syntax::xml), c.admitted);
}

TEST_P(JsonBoundsTest, AdmitsWhatTheParserCanReadSafely)
{
    const auto& c = GetParam();
    const auto text = juce::String::fromUTF8(c.text.data(), static_cast<int>(c.text.size()));
    EXPECT_EQ(QVTextBounds::admits(text, QVTextBounds::Syntax::json), c.admitted);
}

// Each instantiation is named after its case, for example Texts/XmlBoundsTest.overTheBound.
INSTANTIATE_TEST_SUITE_P(Texts, XmlBoundsTest, ::testing::ValuesIn(xmlCases),
                         [](const auto& param) { return std::string(param.param.name); });
INSTANTIATE_TEST_SUITE_P(Texts, JsonBoundsTest, ::testing::ValuesIn(jsonCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(QVTextBounds, TextsAtTheBoundParseOnASmallThreadStack)
{
    // Each level carries an attribute, so the XML parse also reads attributes at full depth.
    const auto xml = juce::String(nestedXml(bound, "<a x=\"1\">"));
    const auto json = juce::String(nestedJson(bound));
    // Admission is asserted first, so that a parse failure below means the bound itself is too
    // generous for the stack.
    ASSERT_TRUE(QVTextBounds::admits(xml, QVTextBounds::Syntax::xml));
    ASSERT_TRUE(QVTextBounds::admits(json, QVTextBounds::Syntax::json));

    bool parsed = false;
    // Within this 128 KB stack, the XML parse, the conversion to a ValueTree and the JSON parse
    // must all finish.
    runOnAThreadWithAStackOf(128 * 1024,
                             [&]
                             {
                                 const auto element = juce::XmlDocument::parse(xml);
                                 // A failed parse gives a null element, which becomes an invalid
                                 // tree, so parsed stays false and nothing null is dereferenced.
                                 const auto tree = element != nullptr ? juce::ValueTree::fromXml(*element)
                                                                      : juce::ValueTree();
                                 parsed = tree.isValid() && juce::JSON::parse(json).isArray();
                             });
    EXPECT_TRUE(parsed);
}

TEST(QVTextBounds, SizeIsBounded)
{
    const juce::String text("[1]");
    // The third argument is a byte limit: "[1]" is three bytes, so it is admitted at 3 and refused
    // at 2.
    EXPECT_TRUE(QVTextBounds::admits(text, QVTextBounds::Syntax::json, 3));
    EXPECT_FALSE(QVTextBounds::admits(text, QVTextBounds::Syntax::json, 2));

    // This text is one byte over maximumDocumentBytes and has no nesting, so only the size can
    // refuse it.
    const auto large =
        juce::String::repeatedString("x", static_cast<int>(QVTextBounds::maximumDocumentBytes) + 1);
    EXPECT_FALSE(QVTextBounds::admits(large, QVTextBounds::Syntax::xml));
}

// JUCE's parser takes time with the square of the number of character references in a
// value: the bound on size must refuse the host states and presets of the report, which
// blocked a host for half a minute, and still admit the largest state the plug-in writes.
TEST(QVTextBounds, RefusesTextsThatParseSlowlyButAdmitsTheLargestStateThePluginWrites)
{
    // Passes the blob's bytes and size to admitsBinaryXml, the same check that host state goes
    // through.
    const auto admits = [](const juce::MemoryBlock& block)
    { return QVTextBounds::admitsBinaryXml(block.getData(), static_cast<int>(block.getSize())); };

    // A preset path as long as a path can be, every character written as a reference, under a
    // name as long as a file name can be, and the 61 parameters.
    juce::XmlElement largest("Parameters");
    // The XML writer turns each ampersand into a reference, so the name is made wholly of
    // references.
    largest.setAttribute("presetName", juce::String::repeatedString("&", 255));
    largest.setAttribute("companyName", "Quovane");
    largest.setAttribute("pluginName", "QVVentrexRack");
    largest.setAttribute("version", "1.0.1");
    largest.setAttribute("presetPath",
                         "/" + juce::String::repeatedString(juce::String::charToString(0x4e2d), 1365));
    // Sixty-one parameters, each with a long id and a long value text, make the block as large as
    // the plug-in's own state gets.
    for (int index = 0; index < 61; ++index)
    {
        auto* param = largest.createNewChildElement("PARAM");
        param->setAttribute("id", "amplifierDrive" + juce::String(index));
        param->setAttribute("value", -0.5280000000000001);
    }
    // Whatever maximumDocumentBytes is, it must leave room for this block.
    EXPECT_TRUE(admits(storedState::hostBlob(largest)));

    // The report's host state: 838,000 references in its preset name, 4.19 MB; and a user
    // preset of a fifth of that, which took a second to read.
    juce::XmlElement hostile("Parameters");
    // The writer stores each less-than sign as a reference, giving 838,000 references in one
    // value.
    hostile.setAttribute("presetName", juce::String::repeatedString("<a", 838000));
    EXPECT_FALSE(admits(storedState::hostBlob(hostile)));
    // With a fifth as many references, checked as plain XML text rather than as a host blob, the
    // text must still be refused.
    hostile.setAttribute("presetName", juce::String::repeatedString("<a", 838000 / 5));
    EXPECT_FALSE(QVTextBounds::admits(hostile.toString(), QVTextBounds::Syntax::xml));
}

TEST(QVTextBounds, BinaryXmlIsCheckedWhereJuceWouldParseIt)
{
    // Lays a block out as a fixed leading int, then the stored length, then the text, then a
    // terminating zero byte. The stored length is the text's size unless storedLength is given.
    const auto binary = [](const std::string& text, int storedLength = -1)
    {
        juce::MemoryOutputStream block;
        block.writeInt(0x21324356);
        block.writeInt(storedLength >= 0 ? storedLength : static_cast<int>(text.size()));
        block.write(text.data(), text.size());
        block.writeByte(0);
        return block.getMemoryBlock();
    };
    const auto admits = [](const juce::MemoryBlock& block)
    { return QVTextBounds::admitsBinaryXml(block.getData(), static_cast<int>(block.getSize())); };

    // One level past the bound, so a block that exposes all of this text must be refused.
    const auto deep = nestedXml(bound + 1);
    EXPECT_TRUE(admits(binary("<Parameters/>")));
    EXPECT_FALSE(admits(binary(deep)));
    // JUCE reads only the stored length, or only the bytes present when it claims more.
    EXPECT_TRUE(admits(binary("<r/>" + deep, 4)));
    // This length is far beyond the block. Only the bytes present are examined, and they include
    // the deep text.
    EXPECT_FALSE(admits(binary(deep, 1 << 30)));
    // Blocks JUCE refuses without parsing.
    EXPECT_TRUE(admits(binary(deep, 0)));
    // Raw text without the leading int is not read as a binary block, so even deep text is
    // admitted here.
    EXPECT_TRUE(QVTextBounds::admitsBinaryXml(deep.data(), static_cast<int>(deep.size())));
    // Null with a size of zero is admitted, so callers need no separate check for an empty state.
    EXPECT_TRUE(QVTextBounds::admitsBinaryXml(nullptr, 0));
}
