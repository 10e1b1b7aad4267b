/*
 * Checks the rack's popup-menu look. First it tests the geometry InsertMenuItemLayout computes for
 * an item, then InsertMenuLookAndFeel's colours, typeface and round tick, and the pixels
 * drawPopupMenuItem leaves. drawItem renders a single item over the menu background. The other
 * helpers read a rectangle's colour set, count exact-colour pixels along a row, and compare
 * blended colours with a rounding tolerance. Most pixel expectations come from the 200 × 22
 * layout: text from x 6 to 152, tick column from 156 to 170, and the dot centred at (163.5, 11).
 */
#include "InsertMenuLookAndFeel.h"
#include "InsertMenuItemLayout.h"

#include <ContainerBinaryData.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{
const juce::Colour menuBackground{0xff222222};
const juce::Colour text{0xffbcbcbc};
// The text colour at alpha 0x80, which is the expected colour of inactive items.
const juce::Colour dimText{0x80bcbcbc};
const juce::Colour highlightFill{0xff111111};
const juce::Colour highlightText{0xffffffff};

// The defaults describe a plain, active, unhighlighted, unticked item reading Ostrine, with no own
// colour and no icon.
struct ItemState
{
    bool separator = false, active = true, highlighted = false, ticked = false;
    const juce::Colour* ownColour = nullptr;
    const juce::Drawable* icon = nullptr;
    juce::String text = "Ostrine";
};

// One item drawn over the menu background, as the menu window draws it.
juce::Image drawItem(InsertMenuLookAndFeel& lookAndFeel, juce::Rectangle<int> area, const ItemState& state)
{
    // The image reaches from the origin to the area's far corner, so an area offset from the
    // origin keeps a background margin.
    juce::Image image(juce::Image::ARGB, area.getRight(), area.getBottom(), true, juce::SoftwareImageType());
    juce::Graphics g(image);
    g.fillAll(menuBackground);
    // A shortcut is passed so PlainItemTextInItsAreaOnly can check that nothing appears to the
    // right of the text area.
    lookAndFeel.drawPopupMenuItem(g, area, state.separator, state.active, state.highlighted, state.ticked,
                                  false, state.text, "Ctrl+K", state.icon, state.ownColour);
    return image;
}

// The colours found in a rectangle of the image.
std::set<juce::uint32> coloursIn(const juce::Image& image, juce::Rectangle<int> area)
{
    std::set<juce::uint32> colours;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            colours.insert(image.getPixelAt(x, y).getARGB());
    return colours;
}

bool onlyBackground(const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    // An empty rectangle yields an empty set, and so returns false.
    return coloursIn(image, area) == std::set<juce::uint32>{background.getARGB()};
}

// The horizontal extent of a colour along row y: how many pixels carry it fully.
int fullPixelsAlongRow(const juce::Image& image, int y, juce::Colour colour)
{
    int count = 0;
    for (int x = 0; x < image.getWidth(); ++x)
        count += image.getPixelAt(x, y) == colour ? 1 : 0;
    return count;
}

// Blending rounds: a colour drawn over another is within one step of the exact mix.
bool blendsTo(juce::Colour drawn, juce::Colour expected)
{
    const auto near = [](juce::uint8 a, juce::uint8 b) { return std::abs(int(a) - int(b)) <= 1; };
    return near(drawn.getRed(), expected.getRed()) && near(drawn.getGreen(), expected.getGreen()) &&
           near(drawn.getBlue(), expected.getBlue()) && drawn.getAlpha() == expected.getAlpha();
}

const juce::Rectangle<int> item{0, 0, 200, 22};
} // namespace

// The highlight is inset 1 on each side, and the font is 20/1.3 ≈ 15.3846. The 15-wide tick column
// starts at 156 and the text area ends at 153. The dot box insets the column by a quarter (3.75)
// or a third (5) of its 15 width on each side, giving a box 7.5 or 5 wide. An icon moves the text
// start from 6 to 14 without moving the column.
TEST(InsertMenuItemLayout, WorkedItemOf200By22)
{
    const auto plain = InsertMenuItemLayout::forItem(item, 17.0f, false);
    EXPECT_EQ(plain.highlight, juce::Rectangle<int>(1, 1, 198, 20));
    EXPECT_NEAR(plain.fontHeight, 15.3846f, 1.0e-4f);
    EXPECT_EQ(plain.tickColumn, juce::Rectangle<float>(156, 1, 15, 20));
    EXPECT_EQ(plain.textArea, juce::Rectangle<int>(6, 1, 147, 20));
    EXPECT_EQ(plain.dotBox(InsertMenuLookAndFeel::quarterInset),
              juce::Rectangle<float>(159.75f, 1, 7.5f, 20));
    EXPECT_EQ(plain.dotBox(InsertMenuLookAndFeel::thirdInset), juce::Rectangle<float>(161, 1, 5, 20));

    const auto withIcon = InsertMenuItemLayout::forItem(item, 17.0f, true);
    EXPECT_EQ(withIcon.tickColumn, juce::Rectangle<float>(156, 1, 15, 20));
    EXPECT_EQ(withIcon.textArea, juce::Rectangle<int>(14, 1, 139, 20));
}

TEST(InsertMenuItemLayout, FontKeepsItsHeightFromRowsOf25)
{
    struct Case
    {
        int rowHeight;
        float fontHeight;
    };
    // The font is the smaller of 17 and (row height − 2)/1.3. A row of 25 gives 23/1.3 ≈ 17.7,
    // capped at 17, while a row of 24 gives 22/1.3 ≈ 16.9.
    for (const auto& c : {Case{25, 17.0f}, Case{30, 17.0f}, Case{24, 22.0f / 1.3f}, Case{22, 20.0f / 1.3f}})
        EXPECT_FLOAT_EQ(InsertMenuItemLayout::forItem({0, 0, 200, c.rowHeight}, 17.0f, false).fontHeight,
                        c.fontHeight)
            << c.rowHeight;
}

TEST(InsertMenuItemLayout, SeparatorLineAndNarrowItems)
{
    // The line is inset 5 from each side, so it is 190 of 200 wide and one pixel tall; an item
    // with no height has no line.
    EXPECT_EQ(InsertMenuItemLayout::separatorLine({0, 0, 200, 10}), juce::Rectangle<int>(5, 4, 190, 1));
    EXPECT_EQ(InsertMenuItemLayout::separatorLine({0, 0, 200, 12}), juce::Rectangle<int>(5, 6, 190, 1));
    EXPECT_TRUE(InsertMenuItemLayout::separatorLine({0, 0, 200, 0}).isEmpty());

    // Too narrow or too low for a tick column: it has no width or no height.
    EXPECT_TRUE(InsertMenuItemLayout::forItem({0, 0, 25, 22}, 17.0f, false).tickColumn.isEmpty());
    EXPECT_EQ(InsertMenuItemLayout::forItem({0, 0, 30, 22}, 17.0f, false).tickColumn.getWidth(), 3.0f);
    EXPECT_TRUE(InsertMenuItemLayout::forItem({0, 0, 200, 2}, 17.0f, false).tickColumn.isEmpty());
}

TEST(InsertMenuLookAndFeel, ColoursTypefaceAndRoundTick)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    EXPECT_EQ(lookAndFeel.findColour(juce::PopupMenu::backgroundColourId), menuBackground);
    EXPECT_EQ(lookAndFeel.findColour(juce::PopupMenu::textColourId), text);
    EXPECT_EQ(lookAndFeel.findColour(juce::PopupMenu::headerTextColourId), text);
    EXPECT_EQ(lookAndFeel.findColour(juce::PopupMenu::highlightedBackgroundColourId), highlightFill);
    EXPECT_EQ(lookAndFeel.findColour(juce::PopupMenu::highlightedTextColourId), highlightText);

    const auto typeface = lookAndFeel.getTypefaceForFont(juce::Font(17.0f));
    ASSERT_NE(typeface, nullptr);
    // Inter Light is expected for any font request, here one of height 17.
    EXPECT_EQ(typeface->getName(), "Inter");
    EXPECT_EQ(typeface->getStyle(), "Light");

    const auto tick = lookAndFeel.getTickShape(7.0f);
    EXPECT_EQ(tick.getBounds(), juce::Rectangle<float>(0, 0, 7, 7));
    EXPECT_TRUE(tick.contains(3.5f, 3.5f));
    // The point (0.3, 0.3) lies inside the 7 × 7 bounds but outside the inscribed circle.
    EXPECT_FALSE(tick.contains(0.3f, 0.3f)) << "a circle, not a square";
}

TEST(InsertMenuLookAndFeel, PlainItemTextInItsAreaOnly)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    const auto image = drawItem(lookAndFeel, item, {});
    EXPECT_GT(coloursIn(image, {6, 1, 147, 20}).size(), 1u) << "the text is drawn";
    // From x 153 rightwards there is only background: no tick for an unticked item, and neither
    // the shortcut Ctrl+K nor a submenu arrow.
    EXPECT_TRUE(onlyBackground(image, {153, 0, 47, 22}, menuBackground)) << "no tick, shortcut or arrow";
    EXPECT_TRUE(onlyBackground(image, {0, 0, 6, 22}, menuBackground));
}

TEST(InsertMenuLookAndFeel, TickDotSizesAndCentre)
{
    struct Case
    {
        float inset;
        float diameter;
        int wholePixelsAcross; // of the row just above the centre, wholly inside the circle
    };
    // The counts follow from the circle. Row 10's top edge is 1 above the centre. There a radius
    // of 3.75 spans ±3.61 around 163.5 (159.89 to 167.11), covering whole pixels 160 to 166, which
    // is seven. A radius of 2.5 spans ±2.29 (161.21 to 165.79), covering pixels 162 to 164, which
    // is three.
    for (const auto& c : {Case{InsertMenuLookAndFeel::quarterInset, 7.5f, 7}, // 160..166
                          Case{InsertMenuLookAndFeel::thirdInset, 5.0f, 3}})  // 162..164
    {
        InsertMenuLookAndFeel lookAndFeel(c.inset);
        ItemState ticked;
        ticked.ticked = true;
        const auto image = drawItem(lookAndFeel, item, ticked);

        // The dot is centred at (163.5, 11).
        EXPECT_EQ(fullPixelsAlongRow(image, 10, text), c.wholePixelsAcross) << c.diameter;
        EXPECT_EQ(image.getPixelAt(163, 11), text);
        EXPECT_EQ(image.getPixelAt(163, 10), text);
        EXPECT_TRUE(onlyBackground(image, {153, 0, 3, 22}, menuBackground)) << "nothing left of the column";
        EXPECT_TRUE(onlyBackground(image, {171, 0, 29, 22}, menuBackground)) << "nothing right of the column";
        // Rows 1 to 4 of the column stay empty, because the largest dot, 7.5 tall around y 11,
        // starts below y 7.
        EXPECT_TRUE(onlyBackground(image, {156, 1, 15, 4}, menuBackground)) << "a circle, not the column";
    }
}

TEST(InsertMenuLookAndFeel, HighlightedItemIsFilledAndDrawnWhite)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    ItemState highlighted;
    highlighted.highlighted = true;
    highlighted.ticked = true;
    const auto image = drawItem(lookAndFeel, item, highlighted);
    // The fill covers (1, 1) to (198, 20) inclusive, and the one-pixel ring outside it stays
    // background.
    EXPECT_EQ(image.getPixelAt(1, 1), highlightFill);
    EXPECT_EQ(image.getPixelAt(198, 20), highlightFill);
    EXPECT_EQ(image.getPixelAt(0, 0), menuBackground);
    EXPECT_EQ(image.getPixelAt(199, 21), menuBackground);
    EXPECT_EQ(image.getPixelAt(163, 11), highlightText) << "the dot";
    EXPECT_GT(coloursIn(image, {6, 1, 147, 20}).size(), 1u) << "the text";
}

TEST(InsertMenuLookAndFeel, InactiveItemsAreHalfOpaqueAndNeverFilled)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    // Inactive items are never filled, not even when highlighted, and their dot is the half-opaque
    // text colour over the background.
    for (const bool highlighted : {false, true})
    {
        ItemState inactive;
        inactive.active = false;
        inactive.highlighted = highlighted;
        inactive.ticked = true;
        const auto image = drawItem(lookAndFeel, item, inactive);
        EXPECT_EQ(image.getPixelAt(1, 1), menuBackground);
        EXPECT_TRUE(blendsTo(image.getPixelAt(163, 11), menuBackground.overlaidWith(dimText)));
    }
}

TEST(InsertMenuLookAndFeel, OwnTextColourLosesToTheHighlight)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    const juce::Colour own{0xff40c040};
    ItemState coloured;
    coloured.ticked = true;
    coloured.ownColour = &own;
    // An own colour is drawn as given while the item is active, at alpha 0x80 when inactive, and
    // gives way to white when highlighted.
    EXPECT_EQ(drawItem(lookAndFeel, item, coloured).getPixelAt(163, 11), own);
    coloured.active = false;
    EXPECT_TRUE(blendsTo(drawItem(lookAndFeel, item, coloured).getPixelAt(163, 11),
                         menuBackground.overlaidWith(own.withAlpha(static_cast<juce::uint8>(0x80)))));
    coloured.active = true;
    coloured.highlighted = true;
    EXPECT_EQ(drawItem(lookAndFeel, item, coloured).getPixelAt(163, 11), highlightText);
}

TEST(InsertMenuLookAndFeel, IconSitsInTheTickColumnInPlaceOfTheDot)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    juce::DrawableRectangle icon;
    icon.setRectangle(juce::Parallelogram<float>({0, 0, 40, 40}));
    icon.setFill(juce::Colours::red);
    ItemState withIcon;
    withIcon.icon = &icon;
    withIcon.ticked = true;
    const auto image = drawItem(lookAndFeel, item, withIcon);
    // The 40 × 40 icon is scaled into the 15-wide, 20-tall column as a 15 × 15 square centred at y
    // 11, from about 3.5 to 18.5. So rows 4 to 17 are wholly red, and row 2 is not reached.
    EXPECT_EQ(coloursIn(image, {156, 4, 15, 14}), std::set<juce::uint32>{juce::Colours::red.getARGB()})
        << "reduced to the 15-wide column, centred";
    EXPECT_EQ(image.getPixelAt(163, 2), menuBackground);
    EXPECT_TRUE(onlyBackground(image, {6, 1, 8, 20}, menuBackground)) << "the text starts at 14";
}

TEST(InsertMenuLookAndFeel, SeparatorIsAFaintLine)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    ItemState separator;
    separator.separator = true;
    const juce::Colour own{0xff40c040};
    separator.ownColour = &own; // ignored by separators
    const auto image = drawItem(lookAndFeel, {0, 0, 200, 10}, separator);
    const auto line = coloursIn(image, {5, 4, 190, 1});
    ASSERT_EQ(line.size(), 1u);
    // The line is the text colour at alpha 0x4c over the background, whatever own colour is given.
    EXPECT_TRUE(blendsTo(juce::Colour(*line.begin()),
                         menuBackground.overlaidWith(text.withAlpha(static_cast<juce::uint8>(0x4c)))));
    EXPECT_TRUE(onlyBackground(image, {0, 0, 200, 4}, menuBackground));
    EXPECT_TRUE(onlyBackground(image, {0, 5, 200, 5}, menuBackground));
    EXPECT_TRUE(onlyBackground(image, {0, 4, 5, 1}, menuBackground));
}

TEST(InsertMenuLookAndFeel, TickWithoutRoomIsOneUnitAtTheOrigin)
{
    InsertMenuLookAndFeel lookAndFeel(InsertMenuLookAndFeel::quarterInset);
    ItemState ticked;
    ticked.ticked = true;
    ticked.text = "";
    // A 25-wide item has an empty tick column, so the dot falls back to one unit at the origin;
    // the empty text keeps the rest of the item bare.
    const auto image = drawItem(lookAndFeel, {0, 0, 25, 22}, ticked);
    EXPECT_NE(image.getPixelAt(0, 0), menuBackground) << "a dot of 1 unit at the origin";
    EXPECT_TRUE(onlyBackground(image, {1, 1, 24, 21}, menuBackground));
}
