/*
 * Checks the two generated resource tables against rules rebuilt here: nameHash repeats the
 * generator's name hash, and symbolFor repeats the way a file name becomes a symbol. Table gathers
 * each namespace's arrays and functions so that the uniqueness and symbol tests loop over both
 * alike. The file-name arrays fix the exact order of images and fonts. Further tests pin where the
 * factory presets sit, that lookup goes by symbol and not by file name, that each symbol finds its
 * own bytes with a trailing zero, and that original file names come back.
 */
#include <BinaryData.h>
#include <ContainerBinaryData.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace
{

// The generator's name hash: bytes read as signed 8-bit numbers, wrapping modulo 2^32.
std::uint32_t nameHash(const std::string& name)
{
    // Starts at zero and folds each byte in as hash * 31 + byte; unsigned arithmetic makes the
    // wrap well defined. E.g. for "AB": 65, then 31 * 65 + 66 = 2081.
    std::uint32_t hash = 0;
    for (const auto byte : name)
        hash = 31u * hash +
               static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
    return hash;
}

// The symbol a file name becomes in the tables.
std::string symbolFor(const std::string& fileName)
{
    // Spaces and dots become underscores, and letters, digits and underscores stay; every other
    // byte, such as '-' or '+', is dropped.
    std::string symbol;
    for (const auto c : fileName)
    {
        if (c == ' ' || c == '.')
            symbol += '_';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            symbol += c;
    }
    // A symbol may not start with a digit, so such a symbol gets an underscore in front: "04
    // JMP-1.preset" becomes "04_JMP1_preset" above and "_04_JMP1_preset" here. An empty result
    // stays empty.
    if (!symbol.empty() && symbol[0] >= '0' && symbol[0] <= '9')
        symbol.insert(0, "_");
    return symbol;
}

// Both generated namespaces seen through one shape. symbols and fileNames are parallel arrays of
// size entries; lookup returns the bytes and writes their count into its int; originalFilename
// maps a symbol to its file name.
struct Table
{
    const char* name;
    const char* const* symbols;
    const char* const* fileNames;
    int size;
    const char* (*lookup)(const char*, int&);
    const char* (*originalFilename)(const char*);
};

const std::array<Table, 2> tables{{
    {"BinaryData", BinaryData::namedResourceList, BinaryData::originalFilenames,
     BinaryData::namedResourceListSize, BinaryData::getNamedResource,
     BinaryData::getNamedResourceOriginalFilename},
    {"ContainerBinaryData", ContainerBinaryData::namedResourceList, ContainerBinaryData::originalFilenames,
     ContainerBinaryData::namedResourceListSize, ContainerBinaryData::getNamedResource,
     ContainerBinaryData::getNamedResourceOriginalFilename},
}};

// The images take the first 40 entries of BinaryData, in the order of pluginImageFiles.
constexpr int pluginImageCount = 40;
// A macro value, checked against 73 and against the table length below.
constexpr int factoryPresetCount = VENTREX_FACTORY_PRESET_COUNT;

const std::array<const char*, pluginImageCount> pluginImageFiles{"Phase onOstrine.png",
                                                                 "Phase onKRX.png",
                                                                 "Byp strip.png",
                                                                 "INSQUARE.png",
                                                                 "LRMS strip.png",
                                                                 "Link strip.png",
                                                                 "Left insert1.png",
                                                                 "left insert2.png",
                                                                 "right insert1.png",
                                                                 "right insert2.png",
                                                                 "OUTSQUARE.png",
                                                                 "VentrexRack bg.png",
                                                                 "Ostrine BG1.png",
                                                                 "Ostrine BG2.png",
                                                                 "Ostrine onstomp.png",
                                                                 "Dsw1.png",
                                                                 "Dsw2.png",
                                                                 "Dsw3.png",
                                                                 "Dsw4.png",
                                                                 "Dsw5.png",
                                                                 "Dsw6.png",
                                                                 "Dsw7.png",
                                                                 "Dsw8.png",
                                                                 "LBN selector.png",
                                                                 "Led OnLed.png",
                                                                 "knob1.png",
                                                                 "knob2.png",
                                                                 "Buzz Square.png",
                                                                 "Crunch Square.png",
                                                                 "Drive Square.png",
                                                                 "High Square.png",
                                                                 "Level Square.png",
                                                                 "Low Square.png",
                                                                 "Mix Square.png",
                                                                 "ON.png",
                                                                 "KRX BG1.png",
                                                                 "KRX BG2.png",
                                                                 "Pre Square.png",
                                                                 "Punch square.png",
                                                                 "__ABOUTLOGO__.png"};

// The whole ContainerBinaryData table in order: four fonts, then the images.
const std::array<const char*, 23> frameFiles{"QVFontInterLight.otf",
                                             "QVFontInterLightItalic.otf",
                                             "QVFontInterMedium.otf",
                                             "Inter-Bold.ttf",
                                             "QVFooterLogo.png",
                                             "QVHeaderAdvancedOff.png",
                                             "QVHeaderAdvancedOn.png",
                                             "QVHeaderZintor.png",
                                             "QVHeaderIconHeartOutline.png",
                                             "QVHeaderIconHeartSolid.png",
                                             "QVHeaderLogo.png",
                                             "QVHeaderPresetBG.png",
                                             "QVHeaderUpdateNotification.png",
                                             "QVIconAbout.png",
                                             "QVIconArrowDown - Copy.png",
                                             "QVIconArrowDown.png",
                                             "QVIconArrowRight.png",
                                             "QVIconArrowUp - Copy.png",
                                             "QVIconArrowUp.png",
                                             "QVIconManual.png",
                                             "QVIconSecretPreset.png",
                                             "QVIconUpdate.png",
                                             "QVIconX.png"};

} // namespace

TEST(NameHash, MatchesTheWorkedExamples)
{
    // Fixed outputs; both bytes of the second input lie above 0x7F, so it exercises their signed
    // reading.
    EXPECT_EQ(nameHash("ON_png"), 0x8B46E3C9u);
    EXPECT_EQ(nameHash("\xC3\xA9"), 0xFFFFF846u); // 31 * -61 + -87
}

TEST(SymbolNames, FollowTheFileNameRule)
{
    // Covers a dropped '-' and '+', a leading digit gaining an underscore, and existing
    // underscores kept beside a new one from the dot.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Drive Square.png", "Drive_Square_png"},
        {"04 JMP-1.preset", "_04_JMP1_preset"},
        {"43 MXR+.preset", "_43_MXR_preset"},
        {"__ABOUTLOGO__.png", "__ABOUTLOGO___png"},
        {"Glimmox KRX-1 Start.preset", "Glimmox_KRX1_Start_preset"},
        {"QVIconArrowUp - Copy.png", "QVIconArrowUp__Copy_png"},
        {"Inter-Bold.ttf", "InterBold_ttf"}};
    for (const auto& [file, symbol] : cases)
        EXPECT_EQ(symbolFor(file), symbol) << file;

    // Every entry of both tables was made from its own file name by the same rule.
    for (const auto& table : tables)
        for (int i = 0; i < table.size; ++i)
            EXPECT_EQ(table.symbols[i], symbolFor(table.fileNames[i])) << table.name << " entry " << i;
}

TEST(ResourceTables, ListTheImagesAndFontsInTableOrder)
{
    // Guards the reads below, since entries 0 to 39 are read whatever the table size.
    ASSERT_GE(BinaryData::namedResourceListSize, pluginImageCount);
    for (int i = 0; i < pluginImageCount; ++i)
        EXPECT_STREQ(BinaryData::originalFilenames[i], pluginImageFiles[static_cast<size_t>(i)])
            << "entry " << i;

    // An exact count here, since the list covers the whole table.
    ASSERT_EQ(ContainerBinaryData::namedResourceListSize, static_cast<int>(frameFiles.size()));
    for (int i = 0; i < ContainerBinaryData::namedResourceListSize; ++i)
        EXPECT_STREQ(ContainerBinaryData::originalFilenames[i], frameFiles[static_cast<size_t>(i)])
            << "entry " << i;
}

TEST(ResourceTables, HoldTheFactoryPresetsAfterTheImages)
{
    EXPECT_EQ(factoryPresetCount, 73);
    // 40 images followed by the 73 presets make 113 entries.
    ASSERT_EQ(BinaryData::namedResourceListSize, 113);
    // Spot checks of preset symbols at fixed indices; index 40 is the first entry after the
    // images.
    const std::vector<std::pair<int, std::string>> positions{
        {40, "Ostrine_Brit_Lead_preset"},  {46, "KRXFunk_preset"},
        {47, "KRXPedal_preset"},           {48, "KRXTwin_preset"},
        {49, "KRX_AWoman_preset"},         {50, "Ostrine_Default_preset"},
        {61, "KRX_Default_preset"},        {111, "Glimmox_Ostrine_Start_preset"},
        {112, "Glimmox_KRX1_Start_preset"}};
    for (const auto& [index, symbol] : positions)
        EXPECT_EQ(BinaryData::namedResourceList[index], symbol) << "entry " << index;
    // Every entry from index 40 on must come from a .preset file, so no image sits among the
    // presets.
    for (int i = pluginImageCount; i < BinaryData::namedResourceListSize; ++i)
        EXPECT_TRUE(std::string(BinaryData::originalFilenames[i]).ends_with(".preset")) << "entry " << i;

    // The symbol has a leading underscore and no hyphen; the file name keeps its original
    // spelling.
    EXPECT_STREQ(BinaryData::getNamedResourceOriginalFilename("_04_JMP1_preset"), "04 JMP-1.preset");
    EXPECT_STREQ(BinaryData::getNamedResourceOriginalFilename("Glimmox_Ostrine_Start_preset"),
                 "Glimmox Ostrine Start.preset");
}

TEST(ResourceTables, EveryNameHasItsOwnHashAndFindsItsOwnBytes)
{
    for (const auto& table : tables)
    {
        // The set sizes below equal the entry count only when no two symbols share a hash and no
        // two entries share a data pointer.
        std::set<std::uint32_t> hashes;
        std::set<const char*> resources;
        for (int i = 0; i < table.size; ++i)
        {
            // Distinct hashes matter because lookup compares only the hash, so two symbols with
            // equal hashes would find the same bytes.
            hashes.insert(nameHash(table.symbols[i]));
            // Starts at -1 so that a lookup that never writes the size fails the check below.
            int size = -1;
            const auto* data = table.lookup(table.symbols[i], size);
            EXPECT_NE(data, nullptr) << table.symbols[i];
            EXPECT_GT(size, 0) << table.symbols[i];
            // Its own bytes, ending in the terminator the size leaves out.
            if (data != nullptr && size > 0)
                EXPECT_EQ(data[size], '\0') << table.symbols[i];
            // Recorded even when null; a second null would shrink the set and fail the count
            // check.
            resources.insert(data);
            EXPECT_STREQ(table.originalFilename(table.symbols[i]), table.fileNames[i]);
        }
        EXPECT_EQ(hashes.size(), static_cast<size_t>(table.size)) << table.name;
        EXPECT_EQ(resources.size(), static_cast<size_t>(table.size)) << table.name;
    }
}

TEST(ResourceTables, LookUpBySymbolNotByFileName)
{
    struct Case
    {
        const char* (*lookup)(const char*, int&);
        const char* name;
        const char* expected;
        int expectedSize;
    };
    // Hits by exact symbol in each table, and misses for the file name, the empty string, null and
    // a different letter case.
    const std::vector<Case> cases{
        {BinaryData::getNamedResource, "ON_png", BinaryData::ON_png, BinaryData::ON_pngSize},
        {BinaryData::getNamedResource, "ON.png", nullptr, 0},
        {BinaryData::getNamedResource, "", nullptr, 0},
        {BinaryData::getNamedResource, nullptr, nullptr, 0},
        {BinaryData::getNamedResource, "on_png", nullptr, 0},
        // Only the hash is compared: a name whose signed-byte hash equals that of
        // "ON_png" finds its bytes, which also shows bytes above 0x7F count as negative.
        {BinaryData::getNamedResource, "ON_qV\x8E", BinaryData::ON_png, BinaryData::ON_pngSize},
        {ContainerBinaryData::getNamedResource, "QVIconX_png", ContainerBinaryData::QVIconX_png,
         ContainerBinaryData::QVIconX_pngSize},
        {ContainerBinaryData::getNamedResource, "QVIconX.png", nullptr, 0},
        {ContainerBinaryData::getNamedResource, nullptr, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        // An arbitrary start value, so the check below shows that a miss writes 0 instead of
        // leaving the size alone.
        int size = 12345;
        EXPECT_EQ(c.lookup(c.name, size), c.expected) << (c.name != nullptr ? c.name : "(null)");
        EXPECT_EQ(size, c.expectedSize) << (c.name != nullptr ? c.name : "(null)");
    }
}

TEST(ResourceTables, GiveTheOriginalFileNameOfASymbol)
{
    EXPECT_STREQ(ContainerBinaryData::getNamedResourceOriginalFilename("InterBold_ttf"), "Inter-Bold.ttf");
    EXPECT_STREQ(ContainerBinaryData::getNamedResourceOriginalFilename("QVIconArrowUp__Copy_png"),
                 "QVIconArrowUp - Copy.png");
    EXPECT_STREQ(BinaryData::getNamedResourceOriginalFilename("Punch_square_png"), "Punch square.png");
    // File names and the empty string find nothing; each table knows only its own symbols, so
    // ON_png is unknown to ContainerBinaryData.
    EXPECT_EQ(BinaryData::getNamedResourceOriginalFilename("Punch square.png"), nullptr);
    EXPECT_EQ(BinaryData::getNamedResourceOriginalFilename(""), nullptr);
    EXPECT_EQ(ContainerBinaryData::getNamedResourceOriginalFilename("ON_png"), nullptr);
}

TEST(ResourceTables, KeepEachFileUnchangedWithATrailingZero)
{
    // PNG signature at the start, the size counting the bytes without the terminator.
    EXPECT_EQ(std::string(BinaryData::ON_png, 4), "\x89PNG");
    EXPECT_EQ(BinaryData::ON_png[BinaryData::ON_pngSize], '\0');
    // OpenType fonts with CFF outlines start with "OTTO", so the font bytes begin as the font file
    // does; the terminator again lies just past the size.
    EXPECT_EQ(std::string(ContainerBinaryData::QVFontInterLight_otf, 4), "OTTO");
    EXPECT_EQ(ContainerBinaryData::QVFontInterLight_otf[ContainerBinaryData::QVFontInterLight_otfSize], '\0');
}
