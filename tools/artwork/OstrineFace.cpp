/*
 * Paints the Ostrine unit's plate and cuts from it the pictures the editor shows: two knob
 * filmstrips, a two-frame strip per DIP switch, a three-frame voice lever strip, a background per
 * channel and crops of the lit controls. paintBare draws everything but the knobs for one channel
 * number and State. addPictures calls it again and again with States that differ in one control
 * and copies only that control's rectangle, so each frame matches the plate around it. Every
 * position comes from the shared constants below, which keeps the painter and the crops aligned.
 */
#include "OstrineFace.h"

#include "FaceKit.h"
#include "KnobPainter.h"
#include "Look.h"

namespace artwork
{

namespace
{
// Used both to fill the plate and as the channel badge's colour.
const juce::Colour plateColour(0xff5e1519);
const juce::Colour ink(0xfff2e6c9);

struct Knob
{
    const char* legend;
    juce::Rectangle<int> place;
    bool large;
    // Filmstrip frame drawn for this knob on the finished backgrounds.
    int defaultFrame;
};

// The strips are cut around knobs[0] for the large knobs and knobs[2] for the small ones. The
// other knobs of each size reuse those strips, so the order here matters.
const std::array<Knob, 5> knobs{{
    {"PRESENCE\nDRIVE", face::fromEditor(300, 178, 89, 88), true, 14},
    {"AMPLIFIER\nDRIVE", face::fromEditor(433, 178, 89, 88), true, 18},
    {"HIGH CUT", face::fromEditor(1257, 178, 87, 88), false, 99},
    {"OUTPUT\nTRIM", face::fromEditor(1374, 178, 87, 88), false, 53},
    {"MIX", face::fromEditor(1487, 178, 87, 88), false, 99},
}};

// Left edges of the eight switches, about 34 pixels apart. dipNames, dipPlace and State::dips
// share the same index.
constexpr std::array<int, 8> dipX{575, 610, 644, 679, 713, 747, 782, 816};
constexpr std::array<const char*, 8> dipNames{"MID-BOOST I",  "MID-BOOST II",  "LOW DRIVE",
                                              "CLEAN AMP",    "BRIGHT SWITCH", "VINTAGE TUBES",
                                              "SPEAKER EDGE", "CLOSE MIKING"};

juce::Rectangle<int> dipPlace(size_t i)
{
    return face::fromEditor(dipX[i], 176, 28, 65);
}

const auto selector = face::fromEditor(253, 152, 21, 101);
const auto phaseButton = face::fromEditor(1491, 124, 51, 30);
// Lies 8 pixels in from the button's corner. The lit phase crop is cut with this rectangle, and
// the preview places it at the button position plus 8.
const auto phaseLamp = juce::Rectangle<int>(phaseButton.getX() + 8, phaseButton.getY() + 8, 19, 20);
const auto footswitch = face::fromEditor(1714, 216, 72, 74);
const auto unitLamp = face::fromEditor(1821, 147, 31, 30);

constexpr float largeRadius = 31.0f;
constexpr float smallRadius = 25.0f;

// The lever's centre in the slot for each voice, from the top of the slot.
float leverY(int voice)
{
    // The lead voice (2) sits at the top of the slot, 20 pixels down; normal is at 50 and bass (0)
    // at 80. All of these stay inside the slot drawn from 10 to 91.
    return static_cast<float>(selector.getY()) + 20.0f + 30.0f * static_cast<float>(2 - voice);
}

void paintDip(juce::Graphics& g, juce::Rectangle<float> place, bool on)
{
    // The 14-pixel slot is centred in the 28-pixel place and runs from 8 to 57 down it. The
    // 20-pixel slider then rests 2 pixels from the top when on and 2 pixels from the bottom when
    // off.
    const auto slot = juce::Rectangle<float>(place.getX() + 7.0f, place.getY() + 8.0f, 14.0f, 49.0f);
    g.setColour(juce::Colour(0xff141212));
    g.fillRect(slot);
    bevel(g, slot, 0.0f, 2.0f, -0.9f);
    const auto slider = juce::Rectangle<float>(
        slot.getX() + 1.5f, on ? slot.getY() + 2.0f : slot.getBottom() - 22.0f, 11.0f, 20.0f);
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    // The offset shadow falls down and to the right, matching the shared top-left light.
    g.fillRect(slider.translated(0.8f, 1.5f));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xfffbfaf6), slider.getTopLeft(),
                                           juce::Colour(0xffb4b2ac), slider.getBottomRight(), false));
    g.fillRect(slider);
    for (int ridge = 0; ridge < 4; ++ridge)
    {
        // The four grip ridges sit 5, 8, 11 and 14 pixels below the slider's top.
        const auto y = slider.getY() + 5.0f + 3.0f * static_cast<float>(ridge);
        g.setColour(juce::Colours::black.withAlpha(0.25f));
        g.drawLine(slider.getX() + 2.0f, y, slider.getRight() - 2.0f, y, 0.8f);
    }
}

void paintDipBlock(juce::Graphics& g, const OstrineFace::State& state)
{
    const auto first = dipPlace(0).toFloat();
    // The red body reaches 8 pixels past the first and last switch and starts 2 pixels above them.
    // Its 69-pixel height covers the 65-pixel switch places.
    const auto block = juce::Rectangle<float>(first.getX() - 8.0f, first.getY() - 2.0f,
                                              dipPlace(7).toFloat().getRight() - first.getX() + 16.0f, 69.0f);
    juce::Path body;
    body.addRoundedRectangle(block, 3.0f);
    dropShadow(g, body, 4.0f, 2.0f, 0.6f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xffd8352c), block.getTopLeft(),
                                           juce::Colour(0xff7c1410), block.getBottomRight(), false));
    g.fillPath(body);
    bevel(g, block, 3.0f, 2.0f, 0.7f);
    for (size_t i = 0; i < dipNames.size(); ++i)
    {
        const auto place = dipPlace(i).toFloat();
        paintDip(g, place, state.dips[i]);
        // Each switch is numbered 1 to 8 just under the block, in its own column.
        print(g, juce::String(static_cast<int>(i) + 1),
              place.withY(block.getBottom() + 3.0f).withHeight(16.0f), Fonts::bold(13.0f), ink,
              juce::Justification::centred, 0.0f);
    }
    print(g, "ON", {block.getX(), block.getY() - 20.0f, 40.0f, 16.0f}, Fonts::bold(12.0f), ink,
          juce::Justification::centredLeft, 0.15f);
    juce::Path arrow;
    arrow.addArrow({block.getX() + 34.0f, block.getY() - 4.0f, block.getX() + 34.0f, block.getY() - 18.0f},
                   1.5f, 7.0f, 6.0f);
    g.setColour(ink);
    g.fillPath(arrow);

    // The legend of the block, as printed on the plate.
    const auto legend = juce::Rectangle<float>(840.0f, 78.0f, 330.0f, 104.0f);
    g.setColour(ink.withAlpha(0.85f));
    g.drawRoundedRectangle(legend, 5.0f, 1.3f);
    print(g, "VOICING", legend.withHeight(22.0f).translated(0.0f, 5.0f), Fonts::bold(12.0f), ink,
          juce::Justification::centred, 0.3f);
    for (size_t i = 0; i < dipNames.size(); ++i)
    {
        // Two columns of four: switch 5 (i = 4) goes to column 1, row 0, which is 176 pixels right
        // of the legend's edge and 28 down.
        const auto column = static_cast<float>(i / 4);
        const auto row = static_cast<float>(i % 4);
        const auto cell = juce::Rectangle<float>(legend.getX() + 16.0f + column * 160.0f,
                                                 legend.getY() + 28.0f + row * 18.0f, 156.0f, 17.0f);
        print(g, juce::String(static_cast<int>(i) + 1) + "  " + dipNames[i], cell, Fonts::medium(12.5f), ink,
              juce::Justification::centredLeft, 0.08f);
    }
}

void paintSelector(juce::Graphics& g, int voice)
{
    const auto area = selector.toFloat();
    g.setColour(juce::Colour(0xff2a0b0d));
    g.fillRect(area);
    const auto slot = juce::Rectangle<float>(area.getCentreX() - 3.0f, area.getY() + 10.0f, 6.0f, 81.0f);
    g.setColour(juce::Colour(0xff070606));
    g.fillRoundedRectangle(slot, 3.0f);
    bevel(g, slot, 3.0f, 2.0f, -0.9f);
    // A 15 by 12 lever is centred on the slot at the chosen voice's height.
    const auto lever = juce::Rectangle<float>(15.0f, 12.0f).withCentre({area.getCentreX(), leverY(voice)});
    juce::Path handle;
    handle.addRoundedRectangle(lever, 3.0f);
    dropShadow(g, handle, 3.0f, 1.5f, 0.7f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xffffffff), lever.getTopLeft(),
                                           juce::Colour(0xff6e7074), lever.getBottomRight(), false));
    g.fillPath(handle);
    g.setColour(juce::Colours::black.withAlpha(0.4f));
    g.drawLine(lever.getX() + 3.0f, lever.getCentreY(), lever.getRight() - 3.0f, lever.getCentreY(), 1.0f);
}

void paintFootswitch(juce::Graphics& g, bool on)
{
    face::stompSwitch(g, footswitch.toFloat().getCentre(), 27.0f, on);
}
} // namespace

// Drawing order sets the layering: the plate first, then its legends, the selector, knob scales,
// DIP block, phase switch, lamp and footswitch on top. Here the channel number changes only the
// badge. The plate is painted with the same arguments on every call, so crops from different calls
// line up.
juce::Image OstrineFace::paintBare(int channel, const State& state) const
{
    auto image = opaqueImage(face::width, face::height, plateColour);
    juce::Graphics g(image);
    face::paintPlate(g, plateColour, 0x057219, false);

    // The name, as a chrome script badge would carry it.
    embossed(g, "Ostrine", {40.0f, 6.0f, 360.0f, 56.0f}, Fonts::bold(48.0f), ink,
             juce::Justification::centredLeft, 0.02f);
    print(g, "TWO-VOICE TUBE AMP", {44.0f, 196.0f, 200.0f, 20.0f}, Fonts::medium(12.0f), ink.withAlpha(0.85f),
          juce::Justification::centredLeft, 0.25f);
    face::channelBadge(g, {44.0f, 168.0f, 52.0f, 18.0f}, channel, plateColour, ink);

    print(g, "VOICE",
          {static_cast<float>(selector.getX()) - 60.0f, static_cast<float>(selector.getY()) - 18.0f, 120.0f,
           14.0f},
          Fonts::bold(11.0f), ink, juce::Justification::centred, 0.25f);
    const std::array<const char*, 3> voices{"BASS", "NORMAL", "LEAD"};
    for (int voice = 0; voice < 3; ++voice)
    {
        const auto y = leverY(voice);
        print(g, voices[static_cast<size_t>(voice)],
              {static_cast<float>(selector.getX()) - 90.0f, y - 8.0f, 84.0f, 16.0f}, Fonts::bold(12.0f), ink,
              juce::Justification::centredRight, 0.12f);
    }
    paintSelector(g, state.voice);

    for (const auto& knob : knobs)
    {
        // Only the scale and legend go on the plate; the knob itself is left off, so knob strips
        // can be cut from around it.
        const auto radius = knob.large ? largeRadius : smallRadius;
        const auto centre = knob.place.toFloat().getCentre();
        paintScale(g, centre, radius + 4.0f, radius + (knob.large ? 11.0f : 9.0f), 11, ink, false);
        face::label(g, knob.place, knob.legend, ink, 4.0f, 12.5f);
    }
    paintDipBlock(g, state);

    const auto housing = phaseButton.toFloat();
    g.setColour(juce::Colour(0xff1a0708));
    g.fillRoundedRectangle(housing, 5.0f);
    bevel(g, housing, 5.0f, 2.0f, -0.8f);
    lamp(g, phaseLamp.toFloat().getCentre(), 5.8f, juce::Colour(0xff42ff6a), state.phase);
    print(g, juce::String::fromUTF8("\xc3\x98"), housing.withTrimmedLeft(27.0f), Fonts::bold(16.0f), ink,
          juce::Justification::centred, 0.0f);
    print(g, "PHASE", housing.withY(housing.getY() - 20.0f).withHeight(16.0f), Fonts::bold(12.0f), ink,
          juce::Justification::centred, 0.15f);

    lamp(g, unitLamp.toFloat().getCentre(), 8.5f, juce::Colour(0xffff3322), state.unitOn);
    print(g, "ON", unitLamp.toFloat().translated(0.0f, -22.0f).withHeight(16.0f), Fonts::bold(12.0f), ink,
          juce::Justification::centred, 0.15f);
    paintFootswitch(g, state.unitOn);
    print(g, "ON / OFF", footswitch.toFloat().withY(footswitch.getY() - 22.0f).withHeight(16.0f),
          Fonts::bold(12.0f), ink, juce::Justification::centred, 0.15f);

    return image;
}

void OstrineFace::addPictures(PictureSet& pictures) const
{
    // Every derived picture starts from the default State, so only the control being varied
    // differs between crops.
    const State rest;
    const auto bare1 = paintBare(1, rest);
    const KnobPainter painter(KnobPainter::Kind::fluted);
    // Both strips are cut from the channel 1 plate, which is why the badge never appears in them.
    pictures.add("knob1.png", face::knobStrip(bare1, knobs[0].place, painter, largeRadius));
    pictures.add("knob2.png", face::knobStrip(bare1, knobs[2].place, painter, smallRadius));

    for (size_t i = 0; i < dipX.size(); ++i)
    {
        // The strip's frames are the switch cut from the plate, off above on.
        auto off = rest;
        off.dips[i] = false;
        auto on = rest;
        on.dips[i] = true;
        const auto place = dipPlace(i);
        const auto offFace = paintBare(1, off);
        const auto onFace = paintBare(1, on);
        // Twice the switch's height: the off frame at the top, the on frame below it.
        auto strip = juce::Image(juce::Image::RGB, place.getWidth(), place.getHeight() * 2, false,
                                 juce::SoftwareImageType());
        juce::Graphics g(strip);
        g.drawImageAt(copyOf(offFace, place), 0, 0);
        g.drawImageAt(copyOf(onFace, place), 0, place.getHeight());
        pictures.add("Dsw" + juce::String(static_cast<int>(i) + 1) + ".png", strip);
    }

    auto selectorStrip = juce::Image(juce::Image::RGB, selector.getWidth(), selector.getHeight() * 3, false,
                                     juce::SoftwareImageType());
    {
        juce::Graphics g(selectorStrip);
        // Looping from 2 down to 0 puts lead in frame 0, normal in frame 1 and bass in frame 2.
        // For example, voice 0 lands at y = 2 × 101 = 202.
        for (int voice = 2; voice >= 0; --voice)
        {
            auto state = rest;
            state.voice = voice;
            g.drawImageAt(copyOf(paintBare(1, state), selector), 0, (2 - voice) * selector.getHeight());
        }
    }
    pictures.add("LBN selector.png", selectorStrip);

    // Held by value, not by reference, because the add calls below may grow the vector that get
    // reads from.
    const auto large = pictures.get("knob1.png");
    const auto small = pictures.get("knob2.png");
    // The two backgrounds differ only in their channel badge. Each knob is drawn at its
    // defaultFrame.
    for (int channel = 1; channel <= 2; ++channel)
    {
        auto faceImage = paintBare(channel, rest);
        juce::Graphics g(faceImage);
        for (const auto& knob : knobs)
            face::drawFrame(g, knob.large ? large : small, knob.place, knob.defaultFrame);
        pictures.add("Ostrine BG" + juce::String(channel) + ".png", faceImage);
    }

    // One face with both the phase lamp and the unit lamp lit supplies all three "on" crops.
    auto lit = rest;
    lit.phase = true;
    lit.unitOn = true;
    const auto litFace = paintBare(1, lit);
    pictures.add("Phase onOstrine.png", copyOf(litFace, phaseLamp));
    pictures.add("Ostrine onstomp.png", copyOf(litFace, footswitch));
    pictures.add("Led OnLed.png", copyOf(litFace, unitLamp));
}

} // namespace artwork
