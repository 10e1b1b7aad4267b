/*
 * Paints a dimmed full-size backdrop with a centred rounded box, a logo band near its top and a
 * close button. The panel also acts as the look-and-feel for itself and the text buttons it
 * creates. boxFor derives the box from the component size, and the unit, text height, title band,
 * inner area and button corners all derive from that box. Derived panels create buttons through
 * initTextButton and draw into getInnerModalBounds.
 */
#include "QVModal.h"

#include "QVFocusless.h"
#include "QVFonts.h"
#include "QVImageButtonImages.h"
#include "QVImages.h"

#include <ContainerBinaryData.h>

namespace
{
// The double just above the one nearest 0.044: the unit every inset of the box is made of.
constexpr double unitFactor = 0.044000000000000004;

struct BoxGeometry
{
    int x, y, width, height;
};

// Landscape: the box height is half the component height, clamped to 450..900, and the width is
// 1.5 times that. Otherwise the width is two thirds of the component width, at the same 3:2 ratio.
// Example 1200 × 800: height 450 (400 clamped up), width 675, origin (262, 175).
BoxGeometry boxFor(int width, int height)
{
    double boxWidth, boxHeight;
    if (height < width)
    {
        boxHeight = juce::jlimit(450.0, 900.0, 0.5 * height);
        boxWidth = 1.5 * boxHeight;
    }
    else
    {
        boxWidth = width * 0.6666666666666666;
        boxHeight = boxWidth / 1.5;
    }
    const auto bw = static_cast<int>(boxWidth);
    const auto bh = static_cast<int>(boxHeight);
    return {(width - bw) / 2, (height - bh) / 2, bw, bh};
}
} // namespace

QVModal::QVModal()
    : logoImage(
          QVImages::load(ContainerBinaryData::QVHeaderLogo_png, ContainerBinaryData::QVHeaderLogo_pngSize))
{
    // Not yet in a parent and without a look-and-feel of its own, the panel sees the
    // process-wide default here: every default sans-serif text of the process is Inter
    // Medium from now on.
    auto& processDefault = getLookAndFeel();

    // These colours are set on the panel's own look-and-feel, so popup menus drawn through it get
    // the dark background and light text.
    juce::LookAndFeel::setColour(juce::PopupMenu::backgroundColourId, menuBackgroundColour);
    juce::LookAndFeel::setColour(juce::PopupMenu::textColourId, textColour);
    juce::LookAndFeel::setColour(juce::PopupMenu::highlightedBackgroundColourId,
                                 menuBackgroundColour.brighter(0.1f));
    juce::LookAndFeel::setColour(juce::PopupMenu::highlightedTextColourId, textColour);

    processDefault.setDefaultSansSerifTypeface(QVFonts::interMedium());
    setLookAndFeel(this);

    dropShadow = std::make_unique<juce::DropShadowEffect>();
    setComponentEffect(dropShadow.get());

    const auto closeImage =
        QVImages::load(ContainerBinaryData::QVIconX_png, ContainerBinaryData::QVIconX_pngSize);
    closeButton = std::make_unique<juce::ImageButton>(juce::String());
    makeFocusless(*closeButton);
    QVImageButtonImages::set(*closeButton, closeImage, 1.0f);
    closeButton->onClick = [this] { setVisible(false); };
    addAndMakeVisible(*closeButton);
}

QVModal::~QVModal()
{
    // The panel is its own look-and-feel, so it drops that reference to itself. It also detaches
    // the effect before the dropShadow member it points to is destroyed.
    setLookAndFeel(nullptr);
    setComponentEffect(nullptr);
    closeButton.reset();
}

juce::Rectangle<int> QVModal::getBoxBounds() const
{
    const auto box = boxFor(getWidth(), getHeight());
    return {box.x, box.y, box.width, box.height};
}

double QVModal::getUnit() const
{
    return getBoxBounds().getHeight() * unitFactor;
}

float QVModal::getTextHeight() const
{
    // Linear between the clamps: a box height of 675 gives 18 + 225 × 18 / 450 = 27.
    const auto boxHeight = juce::jlimit(450, 900, getBoxBounds().getHeight());
    return static_cast<float>(18.0 + (boxHeight - 450) * 18.0 / 450.0);
}

juce::Rectangle<int> QVModal::getTitleBounds() const
{
    // tallness runs from 0 at a component height of 600 or less up to 300 at 900 or more. Across
    // that range the band's top moves from 1 to 2 units below the box top.
    const auto tallness = juce::jmax(juce::jmin(getHeight(), 900), 600) - 600;
    const auto unit = getUnit();
    const auto y = getBoxBounds().getY() + static_cast<int>((1.0 + tallness / 300.0) * unit);
    // 0.5499999999999998 is what 2.75 − 2.2 gives: the band grows from 2.2 to 2.75 units.
    const auto height = static_cast<int>(unit * (2.2 + tallness * 0.5499999999999998 / 300.0));
    return {0, y, getWidth(), height};
}

juce::Rectangle<int> QVModal::getInnerModalBounds() const
{
    const auto box = getBoxBounds();
    // Two units, computed from the unrounded unit, leave equal side and bottom margins. The top is
    // the title band's bottom, and width and height are floored at zero.
    const auto inset = static_cast<int>(box.getHeight() * unitFactor * 2.0);
    const auto bottom = box.getY() + inset + juce::jmax(0, box.getHeight() - 2 * inset);
    const auto title = getTitleBounds();
    const auto top = title.getBottom();
    return {box.getX() + inset, top, juce::jmax(0, box.getWidth() - 2 * inset), juce::jmax(0, bottom - top)};
}

void QVModal::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x66000000));
    g.setColour(panelColour.withAlpha(static_cast<juce::uint8>(0xcc)));
    g.fillRoundedRectangle(getBoxBounds().toFloat(), static_cast<float>(getUnit()));
    if (logoImage.isValid())
        g.drawImage(logoImage, getTitleBounds().toFloat(), juce::RectanglePlacement::centred);
}

void QVModal::resized()
{
    const auto box = getBoxBounds();
    const auto unit = static_cast<int>(getUnit());
    // A square one unit wide, placed one unit below the box top, with its left edge two units in
    // from the box's right edge. A 450-high box gives a unit of 19.8, truncated to 19.
    closeButton->setBounds(box.getRight() - 2 * unit, box.getY() + unit, unit, unit);
}

juce::Font QVModal::getTextButtonFont(juce::TextButton&, int)
{
    return QVFonts::make(QVFonts::interMedium(), getTextHeight());
}

juce::Font QVModal::getComboBoxFont(juce::ComboBox&)
{
    return QVFonts::make(QVFonts::interMedium(), getTextHeight());
}

juce::Font QVModal::getPopupMenuFont()
{
    return QVFonts::make(QVFonts::interMedium(), getTextHeight());
}

void QVModal::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                   bool highlighted, bool down)
{
    // Focus raises saturation (× 1.3, else × 0.9), and a disabled button gets half alpha. Hover or
    // press shifts the colour toward a contrasting one, more strongly when pressed.
    auto colour = background.withMultipliedSaturation(button.hasKeyboardFocus(true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f);
    if (highlighted || down)
        colour = colour.contrasting(down ? 0.2f : 0.05f);

    const auto area = button.getLocalBounds().toFloat().reduced(0.5f);
    // The corner radius is 0.01875 of the box height, so 8.4375 for a 450-high box.
    const auto corner = static_cast<float>(getBoxBounds().getHeight()) * 1.5f * 0.0125f;
    g.setColour(colour);
    g.fillRoundedRectangle(area, corner);
    g.setColour(button.findColour(juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle(area.reduced(1.1f), corner, 4.0f);
}

void QVModal::initTextButton(std::unique_ptr<juce::TextButton>& button, const juce::String& text,
                             QV_ButtonColour colour)
{
    button = std::make_unique<juce::TextButton>();
    makeFocusless(*button);
    button->setButtonText(text);

    struct Scheme
    {
        juce::Colour fill, fillOn, text, outline;
    };
    const auto scheme = [&]() -> Scheme
    {
        switch (colour)
        {
        case light:
            return {textColour, textColour.darker(0.5f), panelColour, panelColour};
        case accent:
            return {accentColour.darker(0.5f), accentColour.darker(0.5f), panelColour, panelColour};
        case outline:
        default:
            return {clearColour, textColour, textColour,
                    textColour.withAlpha(static_cast<juce::uint8>(0xb2))};
        }
    }();
    button->setColour(juce::TextButton::buttonColourId, scheme.fill);
    button->setColour(juce::TextButton::buttonOnColourId, scheme.fillOn);
    button->setColour(juce::TextButton::textColourOffId, scheme.text);
    button->setColour(juce::TextButton::textColourOnId, scheme.text);
    // The outline is stored under the combo box id because drawButtonBackground reads that id for
    // the border.
    button->setColour(juce::ComboBox::outlineColourId, scheme.outline);

    // This routes the button's font through getTextButtonFont and its background through
    // drawButtonBackground.
    button->setLookAndFeel(this);
    button->setAlwaysOnTop(true);
    addAndMakeVisible(*button);
}
