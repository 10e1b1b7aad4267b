#include "FrameFixture.h"

#include "QVAboutModal.h"
#include "QVUpdateModal.h"

namespace
{
using Bounds = juce::Rectangle<int>;

struct PanelCase
{
    int width, height;
    Bounds box;
    int unit;
    Bounds title, inner;
    float textHeight;
};
} // namespace

// Every size of a panel follows from the panel's own size.
TEST(ModalPanel, GeometryFollowsThePanelSize)
{
    const std::vector<PanelCase> cases{
        {2100, 660, {712, 105, 675, 450}, 19, {0, 128, 2100, 45}, {751, 173, 597, 343}, 18.0f},
        {1400, 1000, {325, 250, 750, 500}, 22, {0, 294, 1400, 60}, {369, 354, 662, 352}, 20.0f},
        {3000, 2000, {825, 550, 1350, 900}, 39, {0, 629, 3000, 108}, {904, 737, 1192, 634}, 36.0f},
        {1000, 1000, {167, 278, 666, 444}, 19, {0, 317, 1000, 53}, {206, 370, 588, 313}, 18.0f},
        {600, 900, {100, 317, 400, 266}, 11, {0, 340, 600, 32}, {123, 372, 354, 188}, 18.0f},
    };
    QVAboutModal panel;
    for (const auto& c : cases)
    {
        panel.setSize(c.width, c.height);
        const auto label = juce::String(c.width) + " x " + juce::String(c.height);
        EXPECT_EQ(panel.getBoxBounds(), c.box) << label;
        EXPECT_EQ(static_cast<int>(panel.getUnit()), c.unit) << label;
        EXPECT_EQ(panel.getTitleBounds(), c.title) << label;
        EXPECT_EQ(panel.getInnerModalBounds(), c.inner) << label;
        EXPECT_FLOAT_EQ(panel.getTextHeight(), c.textHeight) << label;
        EXPECT_EQ(panel.closeButton->getBounds(),
                  Bounds(c.box.getRight() - 2 * c.unit, c.box.getY() + c.unit, c.unit, c.unit))
            << label;
    }
    panel.setSize(2100, 660);
    EXPECT_DOUBLE_EQ(panel.getUnit(), 19.8);
    EXPECT_DOUBLE_EQ(panel.getImplicitWidth(), 525.0);
    EXPECT_DOUBLE_EQ(panel.getImplicitHeight(), 429.0);
    EXPECT_DOUBLE_EQ(panel.getImplicitFit(), 0.5);
}

// The area a panel draws its content in, at every size from none to far beyond the frame's: the
// box inset by twice the unit on every side, its top moved down to the title band's bottom.
// The band always ends above the inset box's bottom (at most 4.75 units below the box's top,
// a unit being 0.044 of the box's height), so the area is never pushed out of the box nor left
// without height, and its height never needs limiting at 0.
TEST(ModalPanel, InnerAreaLiesInTheBoxBelowTheTitleAtEverySize)
{
    std::vector<int> sizes;
    for (int size = 0; size <= 3000; size += 7)
        sizes.push_back(size);
    // Where the geometry changes course: the box's height limits, the band's and the square.
    for (const auto edge : {450, 600, 900, 1800})
        for (const auto size : {edge - 1, edge, edge + 1})
            sizes.push_back(size);

    QVAboutModal panel;
    const auto check = [&](int width, int height)
    {
        panel.setSize(width, height);
        const auto box = panel.getBoxBounds();
        const auto title = panel.getTitleBounds();
        const auto inner = panel.getInnerModalBounds();
        const auto inset = inner.getX() - box.getX();
        const auto label = juce::String(width) + " x " + juce::String(height);
        return ::testing::AssertionResult(inset >= 0 && inner.getRight() == box.getRight() - inset &&
                                          title.getY() >= box.getY() && inner.getY() == title.getBottom() &&
                                          inner.getBottom() == box.getBottom() - inset &&
                                          inner.getHeight() >= 0 && inner.getWidth() >= 0)
               << label << ": box " << box.toString() << ", title " << title.toString() << ", inner "
               << inner.toString();
    };
    for (const auto width : sizes)
        for (const auto height : sizes)
            ASSERT_TRUE(check(width, height));
    for (const auto size : sizes) // square and just off it
        for (const auto off : {-1, 0, 1})
            ASSERT_TRUE(check(size, size + off));
}

TEST(ModalPanel, AboutPlacesItsLogoAboveItsLine)
{
    QVAboutModal panel;
    const std::vector<std::tuple<int, int, int, Bounds>> cases{
        {2100, 660, 444, {850, 209, 398, 181}},
        {2100, 1320, 827, {759, 519, 582, 230}},
    };
    for (const auto& [width, height, baseline, logo] : cases)
    {
        panel.setSize(width, height);
        EXPECT_EQ(panel.getTextBaseline(), baseline) << height;
        EXPECT_EQ(panel.getLogoArea(), logo) << height;
    }
    EXPECT_EQ(QVAboutModal::getAboutText(), "Ventrex Rack v1.0.1");

    // An inner area lower than four text heights: the line sits on its top, no room for the logo.
    panel.setSize(200, 300);
    EXPECT_EQ(panel.getTextBaseline(), panel.getInnerModalBounds().getY());
    EXPECT_EQ(panel.getLogoArea().getHeight(), 0);
}

TEST(ModalPanel, PanelsDimTheFrameAndDrawTheirBox)
{
    QVAboutModal panel;
    panel.setSize(2100, 660);
    const auto picture = panel.createComponentSnapshot(panel.getLocalBounds(), false, 1.0f);
    // Outside the box only the dimming (and its shadow): translucent black.
    const auto outside = picture.getPixelAt(100, 100);
    EXPECT_GE(outside.getAlpha(), 0x66);
    EXPECT_LT(outside.getAlpha(), 0xa0);
    EXPECT_LT(outside.getRed(), 4);
    // Inside the box, away from logo and text: the panel colour at 0xcc over the dimming.
    const auto inBox = picture.getPixelAt(800, 520);
    EXPECT_GT(inBox.getAlpha(), 0xcc);
    EXPECT_NEAR(inBox.getRed(), 0x22, 8);
    // The version line is drawn in the light text colour around the middle of the panel.
    bool lightText = false;
    for (int x = 950; x < 1150 && !lightText; ++x)
        for (int y = 430; y < 445 && !lightText; ++y)
            lightText = picture.getPixelAt(x, y).getRed() > 0xc0;
    EXPECT_TRUE(lightText);
}

TEST(ModalPanel, TextButtonSchemesAndBackground)
{
    QVAboutModal panel;
    panel.setSize(2100, 660);
    std::unique_ptr<juce::TextButton> light, accent, outline;
    panel.initTextButton(light, "Light", QVModal::light);
    panel.initTextButton(accent, "Accent", QVModal::accent);
    panel.initTextButton(outline, "Outline", QVModal::outline);

    EXPECT_EQ(light->findColour(juce::TextButton::buttonColourId).getARGB(), 0xfffaf3e3u);
    EXPECT_EQ(light->findColour(juce::TextButton::buttonOnColourId).getARGB(), 0xffa6a297u);
    EXPECT_EQ(light->findColour(juce::TextButton::textColourOffId).getARGB(), 0xff222222u);
    EXPECT_EQ(accent->findColour(juce::TextButton::buttonColourId).getARGB(), 0xffaa594fu);
    EXPECT_EQ(outline->findColour(juce::TextButton::buttonColourId).getARGB(), 0x00000000u);
    EXPECT_EQ(outline->findColour(juce::ComboBox::outlineColourId).getARGB(), 0xb2faf3e3u);
    for (auto* button : {light.get(), accent.get(), outline.get()})
    {
        EXPECT_EQ(&button->getLookAndFeel(), static_cast<juce::LookAndFeel*>(&panel));
        EXPECT_TRUE(button->isAlwaysOnTop());
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_FLOAT_EQ(panel.getTextButtonFont(*light, 10).getHeight(), 18.0f);
    EXPECT_EQ(panel.getTextButtonFont(*light, 10).getTypefacePtr()->getStyle(), "Medium");

    // A disabled accent button draws at half its alpha.
    accent->setBounds(0, 0, 100, 40);
    accent->setEnabled(false);
    const auto picture = accent->createComponentSnapshot(accent->getLocalBounds(), false, 1.0f);
    EXPECT_NEAR(picture.getPixelAt(8, 20).getAlpha(), 0x80, 2);

    // Buttons go before the panel's look-and-feel part.
    light.reset();
    accent.reset();
    outline.reset();
}

TEST(ModalPanel, PanelsMakeInterMediumTheProcessSansSerif)
{
    QVAboutModal panel;
    const auto typeface = juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont(juce::Font(12.0f));
    ASSERT_NE(typeface, nullptr);
    EXPECT_EQ(typeface->getName(), "Inter");
    EXPECT_EQ(typeface->getStyle(), "Medium");
    EXPECT_EQ(panel.juce::LookAndFeel::findColour(juce::PopupMenu::highlightedBackgroundColourId).getARGB(),
              0xff363636u);
}

TEST(ModalPanel, CloseButtonHidesThePanel)
{
    QVAboutModal panel;
    panel.setSize(2100, 660);
    panel.setVisible(true);
    panel.closeButton->triggerClick();
    dispatchMessagesFor(20);
    EXPECT_FALSE(panel.isVisible());
}
