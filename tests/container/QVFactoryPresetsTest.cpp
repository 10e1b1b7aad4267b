/*
 * Tests the factory preset table on five texts set directly: three valid presets, one that is not
 * XML, and one with no presetName. The tests cover titles, cutting a name from a path,
 * case-sensitive index lookup, parsing to a tree, and the default menu. Unusable texts still take
 * an index, so the last preset stays at index 4.
 */
#include "QVFactoryPresets.h"
#include "ContainerTestSupport.h"

namespace
{
// A minimal preset in the saved layout with the given title, version 1.0.0 and a single bypass
// parameter.
juce::String presetText(const juce::String& title)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<Parameters presetName=\"" + title +
           "\" companyName=\"Quovane\" pluginName=\"QVVentrexRack\"\n            version=\"1.0.0\">\n"
           "  <PARAM id=\"bypass\" value=\"0.0\"/>\n</Parameters>\n";
}

QVFactoryPresets makePresets()
{
    QVFactoryPresets presets;
    // Indices 2 and 3 cannot give a name; they keep their places, so the last text is index 4.
    presets.setPresetTexts({presetText("Ostrine Default"), presetText("KRX Default"), "not xml at all",
                            "<Parameters companyName=\"Quovane\"/>", presetText("Glimmox OStrine Start")});
    return presets;
}
} // namespace

TEST(QVFactoryPresets, TitlesComeFromThePresetNameAttributeInIndexOrder)
{
    const auto presets = makePresets();
    // Missing names become empty strings, so names stay aligned with indices.
    EXPECT_EQ(presets.presetNames,
              juce::StringArray({"Ostrine Default", "KRX Default", "", "", "Glimmox OStrine Start"}));
}

TEST(QVFactoryPresets, NameOfAPathDropsMarkerAndExtensionWithoutTestingThem)
{
    // The cases show a fixed nine characters cut from the front and seven from the back, without
    // checking them. "/home/user/Lead.preset" loses "/home/use" and ".preset", leaving "r/Lead".
    // "$FACTORY/a.prese" leaves "a.prese", seven characters, and then nothing.
    const std::vector<std::pair<juce::String, juce::String>> cases{
        {"$FACTORY/01 Plexi.preset", "01 Plexi"},
        {"$FACTORY/KRX Default.preset", "KRX Default"},
        {"", ""},
        {"$FACTORY/", ""},
        {"$FACTORY/a.prese", ""},
        {"$FACTORY/x.preset", "x"},
        {"/home/user/Lead.preset", "r/Lead"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(QVFactoryPresets::getFactoryName(path), name) << path;
}

TEST(QVFactoryPresets, PathsFindTheirIndexCaseSensitively)
{
    const auto presets = makePresets();
    // "Ostrine" and "OStrine" differ only in case, and only the exact spelling finds index 4;
    // makeFactoryPath round-trips to that index.
    const std::vector<std::pair<juce::String, int>> cases{
        {"$FACTORY/KRX Default.preset", 1},
        {"$FACTORY/krx default.preset", -1},
        {QVFactoryPresets::makeFactoryPath("Glimmox OStrine Start"), 4},
        {"$FACTORY/Glimmox Ostrine Start.preset", -1},
        {"$FACTORY/Unknown.preset", -1},
    };
    for (const auto& [path, index] : cases)
    {
        EXPECT_EQ(presets.getFactoryIndex(path), index) << path;
        EXPECT_EQ(presets.isFactoryLoaded(path), index >= 0) << path;
    }
}

TEST(QVFactoryPresets, KnownFactoryPathNeedsTheMarker)
{
    const auto presets = makePresets();
    EXPECT_TRUE(presets.isKnownFactoryPath("$FACTORY/KRX Default.preset"));
    // Same name part, but a path that is not of the factory form.
    EXPECT_TRUE(presets.isFactoryLoaded("/tmp/xxxxKRX Default.preset"));
    EXPECT_FALSE(presets.isKnownFactoryPath("/tmp/xxxxKRX Default.preset"));
}

TEST(QVFactoryPresets, PresetsThatCannotBeParsedOrDoNotExistGiveNoTree)
{
    const auto presets = makePresets();
    EXPECT_TRUE(presets.getFactoryPreset(1).hasType("Parameters"));
    EXPECT_EQ(presets.getFactoryPreset(1).getProperty("version").toString(), "1.0.0");
    // -1, 5 and 73 are out of range; index 2 is out of range too as a tree, because its text is
    // not XML.
    for (const int index : {-1, 2, 5, 73})
        EXPECT_FALSE(presets.getFactoryPreset(index).isValid()) << index;
    EXPECT_EQ(presets.getFactoryPresetName(3), "");
}

TEST(QVFactoryPresets, DefaultMenuHoldsOneFactorySubmenuWithAnItemPerPreset)
{
    const auto presets = makePresets();
    const auto menu = presets.createDefaultMenu(presets.size());

    juce::PopupMenu::MenuItemIterator top(menu);
    ASSERT_TRUE(top.next());
    EXPECT_EQ(top.getItem().text, "Factory");
    ASSERT_NE(top.getItem().subMenu, nullptr);
    EXPECT_FALSE(top.next());

    juce::PopupMenu::MenuItemIterator items(*top.getItem().subMenu);
    // Item IDs are index + 1, so no item gets ID 0.
    for (int index = 0; index < presets.size(); ++index)
    {
        ASSERT_TRUE(items.next());
        EXPECT_EQ(items.getItem().itemID, index + 1);
        EXPECT_EQ(items.getItem().text, presets.presetNames[index]);
    }
    EXPECT_FALSE(items.next());
}
