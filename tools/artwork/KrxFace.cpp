/*
 * Paints the KRX-1 face and turns it into the unit's pictures. paintBare draws the plate, name
 * plate, section brackets, knob scales and legends, the phase housing, the grille and the
 * footswitch, with the phase and on lamps lit or dark as asked, but draws no knob bodies.
 * addPictures first builds a strip for every knob from the channel 1 face. It then draws each
 * knob's default frame onto a bare face for each channel, and finally cuts the lit phase lamp and
 * footswitch out of a face with both lamps on. The knob table fixes every place, legend and
 * default frame.
 */
#include "KrxFace.h"

#include "FaceKit.h"
#include "KnobPainter.h"
#include "Look.h"

#include <array>

namespace artwork
{

namespace
{
const juce::Colour plateColour(0xffc9cbcd);
const juce::Colour ink(0xff1b1c20);
const juce::Colour accent(0xffc4262e);

// One knob of the face: its picture name, printed legend and area, whether the scale is bipolar
// (ends marked - and +, with a major centre tick), and the frame number handed to face::drawFrame
// for the backgrounds.
struct Knob
{
    const char* file;
    const char* legend;
    juce::Rectangle<int> place;
    bool bipolar;
    int defaultFrame;
};

const std::array<Knob, 9> knobs{{
    {"Pre Square.png", "PRE-AMP", face::fromEditor(351, 170, 89, 84), true, 49},
    {"Buzz Square.png", "BUZZ", face::fromEditor(489, 169, 87, 83), true, 50},
    {"Punch square.png", "PUNCH", face::fromEditor(625, 169, 87, 83), true, 50},
    {"Crunch Square.png", "CRUNCH", face::fromEditor(762, 169, 87, 83), false, 0},
    {"Drive Square.png", "DRIVE", face::fromEditor(898, 169, 85, 83), false, 0},
    {"Low Square.png", "LOW", face::fromEditor(1029, 169, 90, 83), true, 50},
    {"High Square.png", "HIGH", face::fromEditor(1163, 169, 93, 83), true, 50},
    {"Level Square.png", "LEVEL", face::fromEditor(1292, 169, 101, 83), false, 99},
    {"Mix Square.png", "MIX", face::fromEditor(1428, 169, 101, 83), false, 99},
}};

const auto phaseButton = face::fromEditor(1436, 108, 47, 28);
const auto phaseLamp = juce::Rectangle<int>(phaseButton.getX() + 8, phaseButton.getY() + 8, 15, 16);
const auto footswitch = face::fromEditor(1854, 174, 81, 59);

constexpr float knobRadius = 27.0f;

void section(juce::Graphics& g, const juce::String& title, int fromX, int toX)
{
    constexpr float y = 68.0f;
    const auto left = static_cast<float>(fromX);
    const auto right = static_cast<float>(toX);
    // Measured with the same font and kerning that print uses below, plus 18 px, so the gap in the
    // line fits the title with room on each side.
    const auto titleWidth =
        Fonts::bold(11.0f).withExtraKerningFactor(0.25f).getStringWidthFloat(title) + 18.0f;
    const auto middle = (left + right) * 0.5f;
    g.setColour(ink.withAlpha(0.8f));
    // The two halves of the bracket line leave that gap in the middle, and short 6 px legs drop at
    // both ends.
    g.drawLine(left, y, middle - titleWidth * 0.5f, y, 1.2f);
    g.drawLine(middle + titleWidth * 0.5f, y, right, y, 1.2f);
    g.drawLine(left, y, left, y + 6.0f, 1.2f);
    g.drawLine(right, y, right, y + 6.0f, 1.2f);
    print(g, title, {middle - titleWidth * 0.5f, y - 8.0f, titleWidth, 16.0f}, Fonts::bold(11.0f), ink,
          juce::Justification::centred, 0.25f);
}

void grille(juce::Graphics& g, juce::Rectangle<float> area)
{
    for (float y = area.getY(); y < area.getBottom(); y += 11.0f)
    {
        // Every other row shifts by half the 11 px pitch, staggering the holes.
        const auto shift = static_cast<int>((y - area.getY()) / 11.0f) % 2 == 0 ? 0.0f : 5.5f;
        for (float x = area.getX() + shift; x < area.getRight(); x += 11.0f)
        {
            const auto hole = juce::Rectangle<float>(x, y, 6.0f, 6.0f);
            g.setColour(juce::Colour(0xff101113));
            g.fillEllipse(hole);
            // A dark rim offset up-left and a light rim offset down-right make each hole look sunk
            // into the plate.
            g.setColour(juce::Colours::black.withAlpha(0.8f));
            g.drawEllipse(hole.translated(-0.3f, -0.4f), 0.8f);
            g.setColour(juce::Colours::white.withAlpha(0.45f));
            g.drawEllipse(hole.translated(0.5f, 0.7f).reduced(0.2f), 0.6f);
        }
    }
}

void paintFootswitch(juce::Graphics& g, bool on)
{
    const auto area = footswitch.toFloat();
    // The lamp and the switch are both centred in the footswitch area, which addPictures cuts out
    // of the lit face for the ON picture.
    lamp(g, {area.getCentreX(), area.getY() + 8.5f}, 4.5f, juce::Colour(0xffff2a1a), on);
    face::stompSwitch(g, {area.getCentreX(), area.getY() + 36.0f}, 21.0f, on);
}
} // namespace

juce::Image KrxFace::paintBare(int channel, Lamps lamps) const
{
    auto image = opaqueImage(face::width, face::height, plateColour);
    juce::Graphics g(image);
    face::paintPlate(g, plateColour, 0x4b5801, true);

    // Name plate: a black field with the red stripe of the maker's amps.
    const auto plate = juce::Rectangle<float>(40.0f, 40.0f, 232.0f, 150.0f);
    juce::Path field;
    field.addRoundedRectangle(plate, 6.0f);
    // The shadow is cast before the metal is painted over the same rectangle.
    dropShadow(g, field, 3.0f, 1.0f, 0.5f);
    brushedMetal(g, plate, juce::Colour(0xff18191c), 0x11, true);
    g.setColour(accent);
    g.fillRect(plate.getX(), plate.getY() + 104.0f, plate.getWidth(), 5.0f);
    bevel(g, plate, 6.0f, 2.0f, 0.9f);
    embossed(g, "KRX-1", plate.withTrimmedTop(18.0f).withHeight(76.0f).withTrimmedLeft(18.0f),
             Fonts::bold(66.0f), juce::Colour(0xffe9e9ea), juce::Justification::centredLeft, 0.0f);
    print(g, "AMP SIMULATOR", plate.withTrimmedTop(118.0f).withHeight(22.0f).withTrimmedLeft(20.0f),
          Fonts::medium(13.0f), juce::Colour(0xffbdbdc0), juce::Justification::centredLeft, 0.3f);
    face::channelBadge(g, {plate.getX(), 202.0f, 52.0f, 18.0f}, channel, ink, plateColour.brighter(0.15f));

    // Each bracket spans from 4 px inside the first knob of its group to 4 px inside the last.
    section(g, "PREAMP", knobs[0].place.getX() + 4, knobs[2].place.getRight() - 4);
    section(g, "GAIN", knobs[3].place.getX() + 4, knobs[4].place.getRight() - 4);
    section(g, "EQ", knobs[5].place.getX() + 4, knobs[6].place.getRight() - 4);
    section(g, "OUTPUT", knobs[7].place.getX() + 4, knobs[8].place.getRight() - 4);

    for (const auto& knob : knobs)
    {
        const auto centre = knob.place.toFloat().getCentre();
        // The scale ring lies 4 to 10 px outside the knob radius and has 11 ticks.
        paintScale(g, centre, knobRadius + 4.0f, knobRadius + 10.0f, 11, ink, knob.bipolar);
        // End legends sit in a band 60 px below the top of the knob area, pushed 6 px outward on
        // each side.
        const auto ends = juce::Rectangle<float>(knob.place.toFloat()).withTrimmedTop(60.0f);
        print(g, knob.bipolar ? "-" : "0", ends.withWidth(20.0f).translated(-6.0f, 0.0f), Fonts::bold(11.0f),
              ink);
        print(g, knob.bipolar ? "+" : "10",
              ends.withTrimmedLeft(ends.getWidth() - 20.0f).translated(6.0f, 0.0f), Fonts::bold(11.0f), ink);
        face::label(g, knob.place, knob.legend, ink, 4.0f, 14.0f);
    }

    // Phase: a black housing holding the lamp and the phase sign.
    const auto housing = phaseButton.toFloat();
    g.setColour(juce::Colour(0xff141517));
    g.fillRoundedRectangle(housing, 4.0f);
    // A negative strength swaps the bevel's light and shade, so the housing reads as sunken.
    bevel(g, housing, 4.0f, 2.0f, -0.8f);
    lamp(g, phaseLamp.toFloat().getCentre(), 4.6f, juce::Colour(0xffffb020), lamps.phase);
    print(g, juce::String::fromUTF8("\xc3\x98"), housing.withTrimmedLeft(24.0f), Fonts::bold(15.0f),
          juce::Colour(0xffe0e0e0), juce::Justification::centred, 0.0f);
    print(g, "PHASE", housing.withX(housing.getX() - 72.0f).withWidth(66.0f), Fonts::bold(13.0f), ink,
          juce::Justification::centredRight, 0.12f);

    grille(g, {1524.0f, 44.0f, 236.0f, 150.0f});
    print(g, "ON / OFF", footswitch.toFloat().translated(0.0f, 62.0f).withHeight(18.0f), Fonts::bold(13.0f),
          ink, juce::Justification::centred, 0.12f);
    paintFootswitch(g, lamps.unitOn);
    return image;
}

void KrxFace::addPictures(PictureSet& pictures) const
{
    const KnobPainter painter(KnobPainter::Kind::skirted);
    const auto bare1 = paintBare(1, {});
    // The strips must be added before the loop below, which reads them back with pictures.get.
    for (const auto& knob : knobs)
        pictures.add(knob.file, face::knobStrip(bare1, knob.place, painter, knobRadius));

    for (int channel = 1; channel <= 2; ++channel)
    {
        auto faceImage = paintBare(channel, {});
        juce::Graphics g(faceImage);
        for (const auto& knob : knobs)
            face::drawFrame(g, pictures.get(knob.file), knob.place, knob.defaultFrame);
        pictures.add("KRX BG" + juce::String(channel) + ".png", faceImage);
    }

    // Both lamps are on here; only the two cutouts below use this face.
    const auto lit = paintBare(1, {true, true});
    pictures.add("Phase onKRX.png", copyOf(lit, phaseLamp));
    pictures.add("ON.png", copyOf(lit, footswitch));
}

} // namespace artwork
