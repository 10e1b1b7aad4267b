// The committed factory preset files: layout, parameter set, values and names.

#include "FactoryPresetTable.h"

#include <juce_data_structures/juce_data_structures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

namespace
{
using factory_table::Layout;
using factory_table::presets;

// Resolves the preset folder from the VENTREX_PRESET_DIR build definition; only the folder-listing
// and resource-list tests read the disk through it.
juce::File presetFolder()
{
    return juce::File{VENTREX_PRESET_DIR};
}

// Returns the committed text of the factory table's entry at index; every per-preset test parses
// from this text, so all of them check the same bytes.
juce::String presetText(int index)
{
    return factory_table::committedText(index);
}

// Yields null when the text is not well-formed XML, which is why each caller asserts non-null
// before going on.
std::unique_ptr<juce::XmlElement> presetXml(int index)
{
    return juce::parseXML(presetText(index));
}

// Value classes a parameter can fall into, each with its own allowed range in insideRange.
enum class Kind
{
    gain,
    bipolar,
    unipolar,
    toggle,
    tone,
    unit
};

// Classifies an id by its stem with one trailing channel digit removed, so "drive1" and "drive2"
// both look up "drive" and give unipolar. Any stem missing from the table counts as a two-state
// toggle: "bypass", "midSide", "ampLink", "phase1" and "midBoostII1" all land there.
Kind kindOf(const std::string& id)
{
    // Only one trailing '1' or '2' is stripped; an id without a channel digit, such as "input", is
    // looked up whole.
    const auto stem = id.back() == '1' || id.back() == '2' ? id.substr(0, id.size() - 1) : id;
    // Built once on first call and shared by every test afterwards.
    static const std::map<std::string, Kind> kinds{{"input", Kind::gain},
                                                   {"output", Kind::gain},
                                                   {"preamp", Kind::bipolar},
                                                   {"buzz", Kind::bipolar},
                                                   {"punch", Kind::bipolar},
                                                   {"low", Kind::bipolar},
                                                   {"high", Kind::bipolar},
                                                   {"crunch", Kind::unipolar},
                                                   {"drive", Kind::unipolar},
                                                   {"level", Kind::unipolar},
                                                   {"mix", Kind::unipolar},
                                                   {"presenceDrive", Kind::unipolar},
                                                   {"amplifierDrive", Kind::unipolar},
                                                   {"highOstrine", Kind::unipolar},
                                                   {"mixOstrine", Kind::unipolar},
                                                   {"sideSelector", Kind::tone},
                                                   {"amp", Kind::unit}};
    const auto found = kinds.find(stem);
    // output1/output2 are the Ostrine trims, not the rack's gain.
    if (stem == "output" && id != "output")
        return Kind::unipolar;
    // The lookup itself runs before the output special case; that case only overrides what the
    // table would say for "output1" and "output2".
    return found != kinds.end() ? found->second : Kind::toggle;
}

// Checks a numeric value against the range of its kind; toggles and units take exactly 0 or 1, the
// tone selector takes 0, 1 or 2, and equality here is exact, not within a tolerance.
bool insideRange(Kind kind, double value)
{
    // 10^0.6 is about 3.981, +12 dB as an amplitude factor; narrowing it to float and back gives
    // the exact top a value saved from a float parameter can carry, which the plain double would
    // fall just short of or exceed.
    const double gainEnd = (double)(float)std::pow(10.0, 0.6);
    switch (kind)
    {
    case Kind::gain:
        return value >= 0.0 && value <= gainEnd;
    case Kind::bipolar:
        return value >= -1.0 && value <= 1.0;
    case Kind::unipolar:
        return value >= 0.0 && value <= 1.0;
    case Kind::toggle:
    case Kind::unit:
        return value == 0.0 || value == 1.0;
    case Kind::tone:
        return value == 0.0 || value == 1.0 || value == 2.0;
    }
    // Reached only for a value outside the enumerators, which then counts as out of range.
    return false;
}

// Builds the id order a preset of the given layout must list: the sorted channel and rack ids,
// then "input" and "output", then the four phase ids for the numbered layout only. The sorted
// layout sorts input and output in among the rest and has no phase ids at all.
std::vector<std::string> expectedOrder(Layout layout)
{
    // Phase ids are taken out first, so only the numbered layout ever lists them.
    const std::set<std::string> phases{"phase1", "phase2", "phaseOstrine1", "phaseOstrine2"};
    std::vector<std::string> core;
    for (const auto& id : factory_table::parameterIds())
        if (!phases.contains(id) && id != "input" && id != "output")
            core.push_back(id);
    // Sorting before appending keeps input and output last in the unsorted layouts.
    std::ranges::sort(core);
    if (layout == Layout::sorted)
    {
        core.insert(core.end(), {"input", "output"});
        std::ranges::sort(core);
        return core;
    }
    core.insert(core.end(), {"input", "output"});
    if (layout == Layout::numbered)
        core.insert(core.end(), {"phase1", "phase2", "phaseOstrine1", "phaseOstrine2"});
    return core;
}

// Collects the id attribute of each child in document order; a child without one contributes an
// empty string, so the order comparison fails instead of skipping it.
std::vector<std::string> paramIds(const juce::XmlElement& root)
{
    std::vector<std::string> ids;
    for (const auto* param : root.getChildIterator())
        ids.push_back(param->getStringAttribute("id").toStdString());
    return ids;
}

// Finds the first child whose id matches; null when none does.
const juce::XmlElement* paramElement(const juce::XmlElement& root, const juce::String& id)
{
    return root.getChildByAttribute("id", id);
}

// Reads the value attribute as a double through the element found by id; callers pass only ids
// every preset lists.
double paramValue(const juce::XmlElement& root, const juce::String& id)
{
    return paramElement(root, id)->getDoubleAttribute("value");
}

// The name rule of the resource table: spaces and dots become "_", other
// characters outside [A-Za-z0-9_] are dropped, a leading digit gets "_" in front.
std::string symbolName(const std::string& fileName)
{
    // Example: "04 JMP-1.preset" drops '-' and turns the space and dot into '_', giving
    // "04_JMP1_preset", then gains a leading '_' because it starts with a digit.
    std::string symbol;
    for (const char c : fileName)
        if (c == ' ' || c == '.')
            symbol += '_';
        else if (std::isalnum((unsigned char)c) || c == '_')
            symbol += c;
    // The casts to unsigned char keep isalnum and isdigit defined for bytes above 0x7F.
    if (!symbol.empty() && std::isdigit((unsigned char)symbol.front()))
        symbol.insert(symbol.begin(), '_');
    return symbol;
}

// Polynomial hash h = 31·h + c over the symbol's bytes, wrapping modulo 2^32; "ab" gives 97, then
// 97·31 + 98 = 3105.
uint32_t symbolHash(const std::string& symbol)
{
    uint32_t hash = 0;
    for (const char c : symbol)
        hash = 31u * hash + (uint32_t)(int)(signed char)c;
    return hash;
}

// Fixture run once for each factory index; entry() gives the table row that matches the preset
// being tested.
class EachFactoryPreset : public testing::TestWithParam<int>
{
protected:
    int index() const { return GetParam(); }
    const factory_table::Entry& entry() const { return presets[(size_t)index()]; }
};

// Range(0, 73) yields indexes 0 to 72; the name generator gives each instance a readable suffix
// such as "index5".
INSTANTIATE_TEST_SUITE_P(FactoryPresetFiles, EachFactoryPreset, testing::Range(0, 73),
                         [](const testing::TestParamInfo<int>& param)
                         { return "index" + std::to_string(param.param); });
} // namespace

// Re-serialising the parsed XML with LF line ends must reproduce the committed text byte for byte,
// so any hand edit in a different layout or attribute form shows up here.
TEST_P(EachFactoryPreset, TextIsWhatTheStateWriterWouldWriteWithLfLineEnds)
{
    const auto text = presetText(index());
    ASSERT_TRUE(text.isNotEmpty()) << entry().fileName;
    EXPECT_FALSE(text.containsChar('\r'));
    // The declaration must be followed by one blank line, as the writer emits it.
    ASSERT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"));

    const auto xml = presetXml(index());
    ASSERT_NE(xml, nullptr);
    juce::XmlElement::TextFormat format;
    format.newLineChars = "\n";
    EXPECT_EQ(xml->toString(format), text);
}

// Exactly four root attributes, in this order; the title comes from the table, the other three are
// the same in every preset.
TEST_P(EachFactoryPreset, RootCarriesTitleMakerPluginAndVersionInOrder)
{
    const auto xml = presetXml(index());
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getTagName(), "Parameters");
    ASSERT_EQ(xml->getNumAttributes(), 4);
    const std::array<std::pair<const char*, juce::String>, 4> expected{{{"presetName", entry().title},
                                                                        {"companyName", "Quovane"},
                                                                        {"pluginName", "QVVentrexRack"},
                                                                        {"version", "1.0.0"}}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(xml->getAttributeName(i), expected[(size_t)i].first);
        EXPECT_EQ(xml->getAttributeValue(i), expected[(size_t)i].second);
    }
}

TEST_P(EachFactoryPreset, ListsItsParametersInItsLayoutOrder)
{
    const auto xml = presetXml(index());
    ASSERT_NE(xml, nullptr);
    // Compares the full id sequence, so a missing, extra, duplicated or misplaced parameter all
    // fail the same check.
    EXPECT_EQ(paramIds(*xml), expectedOrder(entry().layout));
    for (const auto* param : xml->getChildIterator())
    {
        EXPECT_EQ(param->getTagName(), "PARAM");
        // Each parameter must be a leaf PARAM element.
        EXPECT_EQ(param->getNumChildElements(), 0);
    }
}

// The tenth child has index 9; it must be the rack's bypass, stored as off.
TEST_P(EachFactoryPreset, KeepsBypassTenthAndOffAndLinksUnlessOffset)
{
    const auto xml = presetXml(index());
    ASSERT_NE(xml, nullptr);
    const auto* tenth = xml->getChildElement(9);
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->getStringAttribute("id"), "bypass");
    EXPECT_EQ(tenth->getStringAttribute("value"), "0.0");
    // Only the dual-KRX offset preset unlinks the channels; all others store "1.0".
    const auto link = index() == factory_table::dualKrxOffset ? "0.0" : "1.0";
    EXPECT_EQ(paramElement(*xml, "ampLink")->getStringAttribute("value"), link);
}

// Every element carries a value attribute except the ones chosen below, which must carry none: the
// four phase ids in the numbered layout and "input" in the KRX pedal preset.
TEST_P(EachFactoryPreset, EveryValueIsANumberInsideItsParametersRange)
{
    const auto xml = presetXml(index());
    ASSERT_NE(xml, nullptr);
    const std::set<std::string> valueless =
        entry().layout == Layout::numbered
            ? std::set<std::string>{"phase1", "phase2", "phaseOstrine1", "phaseOstrine2"}
        : index() == factory_table::krxPedal ? std::set<std::string>{"input"}
                                             : std::set<std::string>{};
    for (const auto* param : xml->getChildIterator())
    {
        const auto id = param->getStringAttribute("id").toStdString();
        SCOPED_TRACE(id);
        if (valueless.contains(id))
        {
            EXPECT_FALSE(param->hasAttribute("value"));
            continue;
        }
        ASSERT_TRUE(param->hasAttribute("value"));
        const auto text = param->getStringAttribute("value").toStdString();
        char* end = nullptr;
        // strtod must consume the whole text; trailing characters leave end pointing at something
        // other than the terminator.
        const double value = std::strtod(text.c_str(), &end);
        EXPECT_EQ(*end, '\0') << "not a plain number: " << text;
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_TRUE(insideRange(kindOf(id), value)) << text;
        // Written as the state's own writer writes that number, so a preset saved
        // straight after loading this one carries the same text.
        EXPECT_EQ(juce::var(value).toString().toStdString(), text);
    }
}

// The stored unit selections must match the table's, and only the mid/side supercharge preset
// turns midSide on.
TEST_P(EachFactoryPreset, RunsTheUnitsOfItsTitleAndMidSideOnlyInSupercharge)
{
    const auto xml = presetXml(index());
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(paramValue(*xml, "amp1"), entry().amp1);
    EXPECT_EQ(paramValue(*xml, "amp2"), entry().amp2);
    EXPECT_EQ(paramValue(*xml, "midSide"), index() == factory_table::msSupercharge ? 1.0 : 0.0);
    // A channel whose unit is switched off would pass the guitar dry.
    for (const auto& [channel, unit] : {std::pair{"1", entry().amp1}, std::pair{"2", entry().amp2}})
    {
        // KRX channels are switched by "bypass1"/"bypass2" and Ostrine channels by
        // "bypassOstrine1"/"bypassOstrine2"; the one matching the selected unit must read 1.0.
        const auto unitSwitch =
            juce::String(unit == factory_table::krx ? "bypass" : "bypassOstrine") + channel;
        EXPECT_EQ(paramValue(*xml, unitSwitch), 1.0) << unitSwitch;
    }
}

// Presets 0 and 1 must store exactly the rack defaults, compared as text: preset 0 selects amp
// value 1.0 on both channels and preset 1 selects 0.0, and each channel control repeats its listed
// default under both the "1" and "2" suffix.
TEST(FactoryPresetFiles, DefaultPresetsHoldEveryParameterAtItsStoredDefault)
{
    const std::map<juce::String, juce::String> channelDefaults{{"amplifierDrive", "0.1769967675209045"},
                                                               {"brightSwitch", "0.0"},
                                                               {"buzz", "-3.191809128111345e-8"},
                                                               {"bypass", "1.0"},
                                                               {"bypassOstrine", "1.0"},
                                                               {"cleanAmp", "0.0"},
                                                               {"closeMiking", "0.0"},
                                                               {"crunch", "0.0"},
                                                               {"drive", "0.0"},
                                                               {"high", "-3.191809128111345e-8"},
                                                               {"highOstrine", "1.0"},
                                                               {"level", "0.9999999403953552"},
                                                               {"low", "-3.191809128111345e-8"},
                                                               {"lowDrive", "1.0"},
                                                               {"midBoostI", "1.0"},
                                                               {"midBoostII", "1.0"},
                                                               {"mix", "0.9999999403953552"},
                                                               {"mixOstrine", "1.0"},
                                                               {"output", "0.532"},
                                                               {"preamp", "-0.02431255206465721"},
                                                               {"presenceDrive", "0.1315030753612518"},
                                                               {"punch", "-3.191809128111345e-8"},
                                                               {"sideSelector", "1.0"},
                                                               {"speakerEdge", "1.0"},
                                                               {"vintageTube", "0.0"}};
    // Index 0 gets "1.0" and index 1 "0.0" for both amp selections; all other values are shared.
    for (const auto& [index, unit] : {std::pair{0, "1.0"}, std::pair{1, "0.0"}})
    {
        const auto xml = presetXml(index);
        ASSERT_NE(xml, nullptr);
        SCOPED_TRACE(presets[(size_t)index].title);
        std::map<juce::String, juce::String> expected{
            {"amp1", unit},     {"amp2", unit},   {"ampLink", "1.0"}, {"bypass", "0.0"},
            {"midSide", "0.0"}, {"input", "1.0"}, {"output", "1.0"}};
        for (const auto& [stem, text] : channelDefaults)
            for (const char* channel : {"1", "2"})
                expected[stem + channel] = text;
        // 7 rack values plus 25 channel stems twice give 57 elements; this count is checked before
        // any value is compared.
        ASSERT_EQ(xml->getNumChildElements(), (int)expected.size());
        for (const auto* param : xml->getChildIterator())
            EXPECT_EQ(param->getStringAttribute("value"), expected[param->getStringAttribute("id")])
                << param->getStringAttribute("id");
    }
}

// Every preset from index 2 on must move at least three of the selected unit's controls on each
// channel away from preset 0, which holds the defaults.
TEST(FactoryPresetFiles, EveryOtherPresetVoicesTheUnitsItSelects)
{
    const auto defaults = presetXml(0);
    ASSERT_NE(defaults, nullptr);
    const std::vector<juce::String> krxControls{"preamp", "buzz", "punch", "crunch",
                                                "drive",  "low",  "high",  "level"};
    const std::vector<juce::String> ostrineControls{
        "sideSelector", "presenceDrive", "amplifierDrive", "midBoostI",   "midBoostII", "cleanAmp",
        "brightSwitch", "vintageTube",   "speakerEdge",    "highOstrine", "output"};
    for (int index = 2; index < 73; ++index)
    {
        const auto xml = presetXml(index);
        ASSERT_NE(xml, nullptr);
        for (const auto& [channel, unit] :
             {std::pair{"1", presets[(size_t)index].amp1}, std::pair{"2", presets[(size_t)index].amp2}})
        {
            // Only the controls of the unit a channel actually selects are counted; the other
            // unit's controls may keep their defaults.
            const auto& controls = unit == factory_table::krx ? krxControls : ostrineControls;
            const auto changed = std::ranges::count_if(
                controls, [&](const juce::String& stem)
                { return paramValue(*xml, stem + channel) != paramValue(*defaults, stem + channel); });
            EXPECT_GE(changed, 3) << presets[(size_t)index].title << " channel " << channel;
        }
    }
}

// The search does not recurse and matches only "*.preset"; comparing sets catches both stray files
// and table entries with no file.
TEST(FactoryPresetFiles, FolderHoldsExactlyTheSeventyThreePresets)
{
    std::set<juce::String> onDisk;
    for (const auto& file : presetFolder().findChildFiles(juce::File::findFiles, false, "*.preset"))
        onDisk.insert(file.getFileName());
    std::set<juce::String> listed;
    for (const auto& entry : presets)
        listed.insert(entry.fileName);
    EXPECT_EQ(onDisk, listed);
}

// Set sizes equal to the table size mean no two entries share a title, a resource symbol or a
// symbol hash.
TEST(FactoryPresetFiles, TitlesFileNamesAndSymbolHashesAreAllDistinct)
{
    std::set<std::string> titles, symbols;
    std::set<uint32_t> hashes;
    for (const auto& entry : presets)
    {
        titles.insert(entry.title);
        const auto symbol = symbolName(entry.fileName);
        symbols.insert(symbol);
        hashes.insert(symbolHash(symbol));
    }
    EXPECT_EQ(titles.size(), presets.size());
    EXPECT_EQ(symbols.size(), presets.size());
    EXPECT_EQ(hashes.size(), presets.size());
}

// Worked examples of symbolName: '-' and '+' are dropped, spaces and dots become '_', and a
// leading digit is prefixed with '_'.
TEST(FactoryPresetFiles, SymbolNamesFollowTheResourceRule)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"04 JMP-1.preset", "_04_JMP1_preset"},
        {"43 MXR+.preset", "_43_MXR_preset"},
        {"Glimmox KRX-1 Start.preset", "Glimmox_KRX1_Start_preset"},
        {"Glimmox Ostrine Start.preset", "Glimmox_Ostrine_Start_preset"},
        {"KRX_AWoman.preset", "KRX_AWoman_preset"},
    };
    for (const auto& [file, symbol] : cases)
        EXPECT_EQ(symbolName(file), symbol);
    EXPECT_EQ(symbolHash("ON_png"), 0x8B46E3C9u);
}

TEST(FactoryPresetFiles, ResourceListNamesEveryPresetOnceInTableOrder)
{
    // Reads the CMake resource list kept beside the presets.
    const auto listText = presetFolder().getChildFile("FactoryPresetFiles.cmake").loadFileAsString();
    juce::StringArray listed;
    // Only lines holding the list-directory marker name a file; the name runs from just after the
    // marker to the next double quote.
    for (const auto& line : juce::StringArray::fromLines(listText))
        if (line.contains("${CMAKE_CURRENT_LIST_DIR}/"))
            listed.add(line.fromFirstOccurrenceOf("${CMAKE_CURRENT_LIST_DIR}/", false, false)
                           .upToFirstOccurrenceOf("\"", false, false));

    // Table positions 40 to 112 hold these factory indexes.
    std::vector<int> order{63, 64, 65, 66, 67, 68, 70, 71, 72, 69, 0};
    // Together with the entries above and the loops below, this builds 73 positions: 63–68, 70–72,
    // 69, 0, 2–11, 1, then 12–62.
    for (int i = 2; i < 12; ++i)
        order.push_back(i);
    order.push_back(1);
    for (int i = 12; i < 63; ++i)
        order.push_back(i);
    ASSERT_EQ(listed.size(), (int)order.size());
    // Reports the failing position offset by 40, so the message refers to the table slot rather
    // than the position in the list.
    for (size_t position = 0; position < order.size(); ++position)
        EXPECT_EQ(listed[(int)position], presets[(size_t)order[position]].fileName)
            << "position " << 40 + position;
}
