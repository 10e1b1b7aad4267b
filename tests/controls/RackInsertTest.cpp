/*
 * Tests the four channel insert controls from one table, building each from the processor with its
 * factory. The checks cover several things. The unit menu must hold two items, with the tick
 * following the insert's own channel parameter. applyMenuResult must write only that parameter,
 * once and without gestures. Hover texts are relayed through the processor's broadcaster. The
 * painted plate must match its embedded image pixel for pixel. The tick dot the insert's
 * look-and-feel draws must have the width set for each insert.
 */
#include "ControlTestSupport.h"
#include "InsertMenuItemLayout.h"
#include "RackLInsert1.h"
#include "RackLInsert2.h"
#include "RackRInsert1.h"
#include "RackRInsert2.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
struct InsertCase
{
    const char* name;
    int channel;
    const char* plate;
    int plateSize;
    // Only channel 1's left insert uses a third; the other three use half.
    float dotWidthInColumns; // the menu's tick dot, across, in widths of its tick column
    // Builds a fresh insert on the processor, so each test iteration starts from a new control.
    std::function<std::unique_ptr<UnitInsert>(PluginProcessor&)> make;
};

const InsertCase inserts[]{
    {"RackLInsert1", 1, BinaryData::Left_insert1_png, BinaryData::Left_insert1_pngSize, 1.0f / 3.0f,
     [](auto& p) { return std::make_unique<RackLInsert1>(p); }},
    {"RackRInsert1", 1, BinaryData::right_insert1_png, BinaryData::right_insert1_pngSize, 0.5f,
     [](auto& p) { return std::make_unique<RackRInsert1>(p); }},
    {"RackLInsert2", 2, BinaryData::left_insert2_png, BinaryData::left_insert2_pngSize, 0.5f,
     [](auto& p) { return std::make_unique<RackLInsert2>(p); }},
    {"RackRInsert2", 2, BinaryData::right_insert2_png, BinaryData::right_insert2_pngSize, 0.5f,
     [](auto& p) { return std::make_unique<RackRInsert2>(p); }},
};

// Channel 1 gives "amp1" and channel 2 gives "amp2".
juce::String unitID(int channel)
{
    return "amp" + juce::String(channel);
}

// Counts what reaches a parameter's listeners: value changes and gestures.
struct ParameterWatch final : juce::AudioProcessorParameter::Listener
{
    // The listener is attached for the watch's lifetime only, so it counts just the calls made
    // while it exists.
    explicit ParameterWatch(juce::AudioProcessorParameter& p) : parameter(p) { parameter.addListener(this); }
    ~ParameterWatch() override { parameter.removeListener(this); }
    void parameterValueChanged(int, float) override { ++changes; }
    void parameterGestureChanged(int, bool) override { ++gestures; }

    juce::AudioProcessorParameter& parameter;
    int changes = 0, gestures = 0;
};

class RackInserts : public ::testing::Test, protected ControlFixture
{
};
} // namespace

TEST_F(RackInserts, MenuTicksTheChannelsUnit)
{
    for (const auto& c : inserts)
    {
        for (const int unit : {0, 1})
        {
            // Unit 0 or 1 is written as the normalised value 0 or 1.
            automate(unitID(c.channel), static_cast<float>(unit));
            // 3 - channel picks the other channel (1 to 2, 2 to 1), set to the opposite unit so a
            // menu reading the wrong channel would tick the wrong item.
            automate(unitID(3 - c.channel), static_cast<float>(1 - unit)); // the other channel differs
            auto insert = c.make(*processor);

            struct Item
            {
                int id;
                juce::String text;
                bool ticked;
            };
            std::vector<Item> items;
            const auto menu = insert->createUnitMenu();
            // The iterator walks the top-level items in order.
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            {
                const auto& item = it.getItem();
                EXPECT_TRUE(item.isEnabled);
                EXPECT_FALSE(item.isSeparator || item.subMenu != nullptr || item.image != nullptr);
                EXPECT_TRUE(item.shortcutKeyDescription.isEmpty());
                items.push_back({item.itemID, item.text, item.isTicked});
            }
            // ASSERT stops this test before items[1] would be read from a shorter list.
            ASSERT_EQ(items.size(), 2u) << c.name;
            EXPECT_EQ(items[0].id, 1);
            EXPECT_EQ(items[0].text, "KRX-1");
            EXPECT_EQ(items[0].ticked, unit == 0) << c.name << " unit " << unit;
            EXPECT_EQ(items[1].id, 2);
            EXPECT_EQ(items[1].text, "Ostrine");
            EXPECT_EQ(items[1].ticked, unit == 1) << c.name << " unit " << unit;
        }
    }
}

TEST_F(RackInserts, EachChoiceWritesItsChannelsEntryOnly)
{
    struct Choice
    {
        int item;
        float written; // normalised; -1 when nothing is written
    };
    // Items 1 and 2 write 0 and 1; item 0 (a dismissed menu) and an item out of range write
    // nothing.
    const Choice choices[]{{1, 0.0f}, {2, 1.0f}, {0, -1.0f}, {3, -1.0f}};

    for (const auto& c : inserts)
    {
        auto insert = c.make(*processor);
        // Channel 1 uses parameter index 56 and channel 2 uses 57; the next two checks tie that
        // index to the insert and to its "amp" ID.
        const auto entry = 55 + c.channel;
        auto& own = *processor->getParameters()[entry];
        auto& other = *processor->getParameters()[entry == 56 ? 57 : 56];
        EXPECT_EQ(&insert->unitParameter(), &own) << c.name;
        EXPECT_EQ(&own, &parameter(unitID(c.channel)));

        for (const auto& choice : choices)
        {
            // With both starting values, choosing the unit already set must still write once.
            for (const float before : {0.0f, 1.0f}) // the same unit is written again too
            {
                own.setValueNotifyingHost(before);
                other.setValueNotifyingHost(1.0f - before);
                // The watches start after the two writes above, so they see only what
                // applyMenuResult does.
                ParameterWatch ownWatch(own), otherWatch(other);

                UnitInsert::applyMenuResult(insert->unitParameter(), choice.item);

                const auto writes = choice.written >= 0.0f;
                // A write sends exactly one value change and no gesture, and the other channel's
                // parameter must not move.
                EXPECT_EQ(ownWatch.changes, writes ? 1 : 0) << c.name << " item " << choice.item;
                EXPECT_EQ(own.getValue(), writes ? choice.written : before)
                    << c.name << " item " << choice.item;
                EXPECT_EQ(ownWatch.gestures, 0);
                EXPECT_EQ(otherWatch.changes, 0);
                EXPECT_EQ(other.getValue(), 1.0f - before);
            }
        }
    }
}

TEST_F(RackInserts, HelpTextCursorAndPlate)
{
    for (const auto& c : inserts)
    {
        helpTexts.messages.clear();
        auto insert = c.make(*processor);
        // 44 by 49 is the plate's size, checked against the decoded image below.
        insert->setSize(44, 49);
        EXPECT_EQ(insert->getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));

        // The insert registers the processor's own listener; the processor relays to ours.
        processor->addActionListener(&helpTexts);
        insert->mouseEnter(hoverEvent(*insert, {2, 2}));
        insert->mouseExit(hoverEvent(*insert, {2, 2}));
        EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Unit Selection", ""})) << c.name;
        // Removed again so the relay to the test listener lasts only for this insert's hover.
        processor->removeActionListener(&helpTexts);

        const auto plate = EmbeddedImage{c.plate, c.plateSize}.decode();
        // The bounds are asserted first, so the pixel loop below reads only inside both images.
        ASSERT_EQ(plate.getBounds(), juce::Rectangle<int>(0, 0, 44, 49)) << c.name;
        const auto painted = paintedImage(*insert);
        // Counting the differing pixels gives one number per insert instead of one failure per
        // pixel.
        int differing = 0;
        for (int y = 0; y < 49; ++y)
            for (int x = 0; x < 44; ++x)
                differing += painted.getPixelAt(x, y) != plate.getPixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST_F(RackInserts, UseTheirOwnMenuLookAndFeel)
{
    for (const auto& c : inserts)
    {
        auto insert = c.make(*processor);
        auto* menuLook = dynamic_cast<InsertMenuLookAndFeel*>(&insert->getLookAndFeel());
        ASSERT_NE(menuLook, nullptr) << c.name;
        EXPECT_NE(menuLook, &juce::LookAndFeel::getDefaultLookAndFeel());
        // The look-and-feel is the insert's own and sets a dark menu background.
        EXPECT_EQ(menuLook->findColour(juce::PopupMenu::backgroundColourId), juce::Colour(0xff222222));
    }
}

// The tick dot of each insert's menu, as its look-and-feel draws a ticked item without text: a
// third of the tick column across in channel 1's left insert, half of it in the three others.
// Its size is read from the ink it leaves, whatever the smoothing of its edge.
TEST_F(RackInserts, MenuDotIsAThirdOfTheColumnOnChannel1sLeftInsertAndHalfOnTheOthers)
{
    // One menu item, 200 by 22 pixels, drawn into a cleared ARGB image.
    const juce::Rectangle<int> item{0, 0, 200, 22};
    for (const auto& c : inserts)
    {
        auto insert = c.make(*processor);
        auto& lookAndFeel = insert->getLookAndFeel();
        juce::Image image(juce::Image::ARGB, item.getWidth(), item.getHeight(), true,
                          juce::SoftwareImageType());
        {
            juce::Graphics g(image);
            // Draws an active, unhighlighted, ticked item that is not a separator, has no submenu,
            // no text, no shortcut and no icon, so the tick dot is the only ink.
            lookAndFeel.drawPopupMenuItem(g, item, false, true, false, true, false, {}, {}, nullptr, nullptr);
        }
        // The summed alpha is the dot's area in pixels, and partly covered edge pixels add their
        // share.
        double ink = 0.0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                ink += image.getPixelAt(x, y).getFloatAlpha();
        // Diameter from area: a disk of area 28.27 gives 2 * sqrt(28.27 / pi) = 6.
        const auto diameter = 2.0 * std::sqrt(ink / juce::MathConstants<double>::pi);

        // The tick column comes from the same layout and font height that the look-and-feel uses.
        const auto column =
            InsertMenuItemLayout::forItem(item, lookAndFeel.getPopupMenuFont().getHeight(), false).tickColumn;
        EXPECT_NEAR(diameter, column.getWidth() * c.dotWidthInColumns, 0.1) << c.name;
    }
}
