// The factory menu and the titles the preset manager takes from the embedded presets.

#include "FactoryPresetTable.h"
#include "QVPresetManager.h"
#include "SharedProcessor.h"

namespace
{
using factory_table::presets;

using PresetProcessor = SharedProcessor<testing::Test>;

struct MenuItem
{
    juce::StringArray path;
    int id;
    juce::String text;
    bool enabled;
    bool ticked;
};

void collectItems(const juce::PopupMenu& menu, const juce::StringArray& path, std::vector<MenuItem>& items,
                  std::vector<juce::StringArray>& submenus)
{
    for (juce::PopupMenu::MenuItemIterator iterator(menu); iterator.next();)
    {
        const auto& item = iterator.getItem();
        if (item.subMenu != nullptr)
        {
            auto inner = path;
            inner.add(item.text);
            submenus.push_back(inner);
            EXPECT_TRUE(item.isEnabled) << inner.joinIntoString("/");
            collectItems(*item.subMenu, inner, items, submenus);
        }
        else
        {
            items.push_back({path, item.itemID, item.text, item.isEnabled, item.isTicked});
        }
    }
}

void expectFactoryMenuLayout(const juce::PopupMenu& menu)
{
    std::vector<MenuItem> items;
    std::vector<juce::StringArray> submenus;
    collectItems(menu, {}, items, submenus);

    const std::vector<juce::StringArray> expectedSubmenus{
        {"Factory"},
        {"KRX-1 Hardware Factory"},
        {"KRX-1 Hardware Factory", "Marshall"},
        {"KRX-1 Hardware Factory", "Fender"},
        {"KRX-1 Hardware Factory", "Mesa Boogie"},
        {"KRX-1 Hardware Factory", "Bass"},
        {"KRX-1 Hardware Factory", "Misc"},
        {"Talents"},
        {"Talents", "Glimmox"},
        {"Talents", "Orrin Vasquelle"},
    };
    EXPECT_EQ(submenus, expectedSubmenus);

    struct Group
    {
        juce::StringArray path;
        int firstId;
        int lastId;
    };
    const std::vector<Group> groups{
        {{}, 1, 2},
        {{"Factory"}, 3, 12},
        {{"KRX-1 Hardware Factory", "Marshall"}, 13, 21},
        {{"KRX-1 Hardware Factory", "Fender"}, 22, 31},
        {{"KRX-1 Hardware Factory", "Mesa Boogie"}, 32, 41},
        {{"KRX-1 Hardware Factory", "Bass"}, 42, 51},
        {{"KRX-1 Hardware Factory", "Misc"}, 52, 61},
        {{"Talents", "Glimmox"}, 62, 63},
        {{"Talents", "Orrin Vasquelle"}, 64, 73},
    };

    ASSERT_EQ(items.size(), 73u);
    for (size_t i = 0; i < items.size(); ++i)
    {
        const auto& item = items[i];
        const int id = (int)i + 1;
        SCOPED_TRACE(id);
        EXPECT_EQ(item.id, id);
        const auto group =
            std::ranges::find_if(groups, [id](const Group& g) { return id >= g.firstId && id <= g.lastId; });
        EXPECT_EQ(item.path, group->path);
        EXPECT_EQ(item.text,
                  id == 47 ? juce::String("35 The Low Tidemarks") : juce::String(presets[i].title));
        EXPECT_TRUE(item.enabled);
        EXPECT_FALSE(item.ticked);
    }
    EXPECT_EQ(items.back().text, "KRXTwin");
}

} // namespace

TEST_F(PresetProcessor, PresetManagerKnowsEveryTitleByIndex)
{
    const auto& factory = processor->presetManager->factoryPresets;
    ASSERT_EQ(factory.presetNames.size(), 73);
    for (int index = 0; index < 73; ++index)
        EXPECT_EQ(factory.presetNames[index], presets[(size_t)index].title);
    EXPECT_EQ(factory.getFactoryIndex("$FACTORY/Glimmox OStrine Start.preset"), 61);
}

// Both the menu the plug-in builds and the one start-up stored for the preset menu.
TEST_F(PresetProcessor, FactoryMenuArrangesEveryPresetOnceByOrigin)
{
    for (const auto& [source, menu] :
         {std::pair{"built", processor->getFactoryMenu()},
          std::pair{"stored", processor->presetManager->factoryPresets.factoryMenu}})
    {
        SCOPED_TRACE(source);
        expectFactoryMenuLayout(menu);
    }
}

// Through the preset manager, as the preset menu loads them: every element sets its
// parameter (a missing value its default) and the bypass switch, found by its position
// in the file, stays as the user left it.
TEST_F(PresetProcessor, LoadingAPresetSetsItsParametersAndKeepsBypass)
{
    auto* bypass = processor->valueTreeState->getParameter("bypass");
    for (const auto& [index, bypassed] : {std::pair{factory_table::msSupercharge, true},
                                          std::pair{factory_table::krxPedal, false}, std::pair{12, true}})
    {
        SCOPED_TRACE(presets[(size_t)index].title);
        bypass->setValueNotifyingHost(bypassed ? 1.0f : 0.0f);
        processor->presetManager->loadFactoryPreset(index);
        EXPECT_EQ(processor->valueTreeState->getRawParameterValue("bypass")->load(), bypassed ? 1.0f : 0.0f);

        const auto xml = juce::parseXML(factory_table::committedText(index));
        ASSERT_NE(xml, nullptr);
        for (const auto* param : xml->getChildIterator())
        {
            const auto id = param->getStringAttribute("id");
            if (id == "bypass")
                continue;
            auto* parameter = processor->valueTreeState->getParameter(id);
            const auto expected = param->hasAttribute("value")
                                      ? (float)param->getDoubleAttribute("value")
                                      : parameter->convertFrom0to1(parameter->getDefaultValue());
            // The parameter snaps to its range in single precision, which moves values
            // next to zero by a few last bits.
            EXPECT_NEAR(processor->valueTreeState->getRawParameterValue(id)->load(), expected, 1e-6) << id;
        }
    }
}
