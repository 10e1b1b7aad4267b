/*
 * Paints the rack frame (top panel, two empty channel slots and the side ears) and derives the
 * rack's control pictures from it. These are knob filmstrips for input and output, two-frame
 * strips for bypass, link and L/R / M/S, the four insert plates and the composed background. Each
 * control picture starts as a crop of the bare rack under that control's place, so its frames
 * blend into the panel. Places are written in editor coordinates and moved 5 pixels up into
 * background coordinates by fromEditor.
 */
#include "RackArt.h"

#include "FaceKit.h"
#include "KnobPainter.h"
#include "Look.h"

#include <array>

namespace artwork
{

namespace
{
const juce::Colour panelColour(0xff1c1d21);
const juce::Colour railColour(0xff8e9196);
const juce::Colour ink(0xffe9e6dd);

// Rack pictures are laid out in the editor; the background starts 5 pixels lower.
juce::Rectangle<int> fromEditor(int x, int y, int w, int h)
{
    // For example, editor y 16 becomes background y 11.
    return {x, y - RackArt::editorOffsetY, w, h};
}

// RackPreview uses these same editor numbers directly, because it places the background 5 pixels
// down.
const auto bypassPlace = fromEditor(114, 16, 133, 62);
const auto linkPlace = fromEditor(282, 16, 133, 62);
const auto inPlace = fromEditor(677, 22, 238, 53);
const auto outPlace = fromEditor(1198, 22, 228, 53);
const auto lrmsPlace = fromEditor(1677, 26, 293, 54);

struct Insert
{
    const char* file;
    juce::Rectangle<int> place;
    int channel;
};

// Channel 2's plates lie about 240 pixels below channel 1's; the file names keep their exact
// capitalisation.
const std::array<Insert, 4> inserts{{
    {"Left insert1.png", fromEditor(6, 182, 44, 49), 1},
    {"right insert1.png", fromEditor(2053, 187, 44, 49), 1},
    {"left insert2.png", fromEditor(6, 425, 44, 49), 2},
    {"right insert2.png", fromEditor(2055, 425, 44, 49), 2},
}};

// Used for the painted knob, its scale and the placement of the labels around it.
constexpr float rackKnobRadius = 18.0f;

void paintEar(juce::Graphics& g, juce::Rectangle<float> ear, juce::uint32 seed)
{
    // false runs the streaks vertically along the tall ears.
    brushedMetal(g, ear, railColour, seed, false);
    bevel(g, ear, 0.0f, 3.0f, 0.8f);
    // Mounting slots of the rack rail, with the rack screws in some of them.
    for (float y = 34.0f; y < ear.getBottom() - 20.0f; y += 120.0f)
    {
        const auto slot = juce::Rectangle<float>(ear.getCentreX() - 9.0f, y, 18.0f, 10.0f);
        g.setColour(juce::Colour(0xff0c0c0d));
        g.fillRoundedRectangle(slot, 5.0f);
        bevel(g, slot, 5.0f, 1.5f, -0.9f);
        screw(g, slot.getCentre(), 6.5f, 0.4f + y * 0.013f);
    }
}

void paintSlot(juce::Graphics& g, juce::Rectangle<float> slot, int channel)
{
    // An empty slot: a blank perforated panel.
    brushedMetal(g, slot, juce::Colour(0xff2b2d31), 0x5107u + static_cast<juce::uint32>(channel), true);
    bevel(g, slot, 0.0f, 3.0f, 0.7f);
    // Perforation holes every 14 pixels inside a band that leaves 300 pixels free at each side and
    // 40 at the top and bottom.
    for (float y = slot.getY() + 40.0f; y < slot.getBottom() - 40.0f; y += 14.0f)
        for (float x = slot.getX() + 300.0f; x < slot.getRight() - 300.0f; x += 14.0f)
        {
            g.setColour(juce::Colour(0xff0b0b0c));
            g.fillRoundedRectangle(x, y, 9.0f, 5.0f, 2.5f);
            g.setColour(juce::Colours::white.withAlpha(0.12f));
            g.drawLine(x + 1.0f, y + 5.5f, x + 8.0f, y + 5.5f, 0.7f);
        }
    print(g, "CHANNEL " + juce::String(channel), slot.withWidth(260.0f).reduced(30.0f, 0.0f),
          Fonts::bold(18.0f), ink.withAlpha(0.55f), juce::Justification::centredLeft, 0.3f);
    // Screws go in the four corners, 16 pixels from the sides and 18 from the top and bottom.
    // Their angle varies with x.
    for (const auto x : {slot.getX() + 16.0f, slot.getRight() - 16.0f})
        for (const auto y : {slot.getY() + 18.0f, slot.getBottom() - 18.0f})
            screw(g, {x, y}, 6.5f, 1.1f + x * 0.01f);
}

void paintTopPanel(juce::Graphics& g, juce::Rectangle<float> panel)
{
    brushedMetal(g, panel, panelColour, 0x70b, true);
    bevel(g, panel, 0.0f, 3.0f, 0.8f);

    // The logo and the maker's name are positioned in background coordinates.
    const auto logo = juce::Rectangle<float>(442.0f, 8.0f, 210.0f, 60.0f);
    embossed(g, "VENTREX", logo.withHeight(40.0f), Fonts::bold(36.0f), ink, juce::Justification::centred,
             0.06f);
    print(g, "DUAL AMP RACK", logo.withTrimmedTop(40.0f), Fonts::medium(12.0f), juce::Colour(0xffc4262e),
          juce::Justification::centred, 0.45f);

    const auto maker = juce::Rectangle<float>(1450.0f, 18.0f, 200.0f, 40.0f);
    print(g, "QUOVANE", maker, Fonts::bold(20.0f), ink.withAlpha(0.8f), juce::Justification::centred, 0.5f);

    for (const auto& [place, text] : {std::pair{inPlace, "INPUT"}, std::pair{outPlace, "OUTPUT"}})
    {
        const auto area = place.toFloat();
        const auto centre = area.getCentre();
        // For example, inPlace has its centre at x 796, so leftOfKnob is 772. The label is then
        // 772 − 677 − 28 = 67 pixels wide and ends at x 744.
        const auto leftOfKnob = centre.x - rackKnobRadius - 6.0f;
        print(g, text, area.withWidth(leftOfKnob - area.getX() - 28.0f), Fonts::bold(13.0f), ink,
              juce::Justification::centredRight, 0.1f);
        paintScale(g, centre, rackKnobRadius + 3.0f, rackKnobRadius + 7.0f, 11, ink, true);
        // The scale's ends, at 7 and 5 o'clock.
        const auto lower = area.withTrimmedTop(area.getHeight() * 0.55f);
        print(g, "-INF", lower.withX(leftOfKnob - 28.0f).withWidth(26.0f), Fonts::medium(10.0f),
              ink.withAlpha(0.75f), juce::Justification::centredRight, 0.05f);
        print(g, "+12 dB", lower.withX(centre.x + rackKnobRadius + 8.0f).withWidth(50.0f),
              Fonts::medium(10.0f), ink.withAlpha(0.75f), juce::Justification::centredLeft, 0.05f);
    }
}

// A square push button with a lamp, its legend on the cap.
void paintPushButton(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& legend,
                     juce::Colour lampColour, bool on)
{
    const auto bezel = area.reduced(6.0f, 8.0f);
    g.setColour(juce::Colour(0xff0b0b0c));
    g.fillRoundedRectangle(bezel, 6.0f);
    bevel(g, bezel, 6.0f, 2.0f, -0.9f);
    // When pressed, the cap shifts slightly down and right, loses its drop shadow and takes a
    // weaker bevel, so it reads as pushed in.
    const auto cap = bezel.reduced(5.0f).translated(on ? 0.6f : 0.0f, on ? 0.8f : 0.0f);
    juce::Path body;
    body.addRoundedRectangle(cap, 4.0f);
    if (!on)
        dropShadow(g, body, 3.0f, 1.5f, 0.7f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(on ? 0xff3c3d42 : 0xff4a4c52), cap.getTopLeft(),
                                           juce::Colour(0xff151619), cap.getBottomRight(), false));
    g.fillPath(body);
    bevel(g, cap, 4.0f, 2.0f, on ? 0.4f : 0.8f);
    lamp(g, {cap.getX() + 17.0f, cap.getCentreY()}, 5.0f, lampColour, on);
    // A lit button shows its legend in a brightened lamp colour instead of the ink.
    print(g, legend, cap.withTrimmedLeft(30.0f), Fonts::bold(15.0f), on ? lampColour.brighter(0.6f) : ink,
          juce::Justification::centred, 0.18f);
}

// A two-way lever between its two legends, each with a lamp that shows the choice.
void paintSelectorSwitch(juce::Graphics& g, juce::Rectangle<float> area, bool on)
{
    const auto colour = juce::Colour(0xff5ad0ff);
    const auto leftLamp = juce::Point<float>(area.getX() + 16.0f, area.getCentreY());
    const auto rightLamp = juce::Point<float>(area.getRight() - 16.0f, area.getCentreY());
    // Exactly one lamp is lit: the left one (L / R) when off, the right one (M / S) when on. The
    // unchosen legend is dimmed.
    lamp(g, leftLamp, 5.0f, colour, !on);
    lamp(g, rightLamp, 5.0f, colour, on);
    print(g, "L / R", {leftLamp.x + 12.0f, area.getY(), 80.0f, area.getHeight()}, Fonts::bold(15.0f),
          on ? ink.withAlpha(0.6f) : ink, juce::Justification::centredLeft, 0.1f);
    print(g, "M / S", {rightLamp.x - 92.0f, area.getY(), 80.0f, area.getHeight()}, Fonts::bold(15.0f),
          on ? ink : ink.withAlpha(0.6f), juce::Justification::centredRight, 0.1f);
    const auto track = juce::Rectangle<float>(64.0f, 22.0f).withCentre(area.getCentre());
    g.setColour(juce::Colour(0xff0a0a0b));
    g.fillRoundedRectangle(track, 11.0f);
    bevel(g, track, 11.0f, 2.0f, -0.9f);
    const auto knob =
        juce::Rectangle<float>(30.0f, 18.0f)
            .withCentre({on ? track.getRight() - 17.0f : track.getX() + 17.0f, track.getCentreY()});
    juce::Path thumb;
    thumb.addRoundedRectangle(knob, 9.0f);
    dropShadow(g, thumb, 3.0f, 1.5f, 0.7f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xfff0f0f0), knob.getTopLeft(),
                                           juce::Colour(0xff696b70), knob.getBottomRight(), false));
    g.fillPath(thumb);
    g.setColour(juce::Colours::black.withAlpha(0.3f));
    // Three grip lines sit at −4, 0 and +4 pixels from the thumb's centre.
    for (int i = -1; i <= 1; ++i)
        g.drawLine(knob.getCentreX() + 4.0f * static_cast<float>(i), knob.getY() + 4.0f,
                   knob.getCentreX() + 4.0f * static_cast<float>(i), knob.getBottom() - 4.0f, 1.0f);
}

void paintInsert(juce::Graphics& g, juce::Rectangle<float> area, int channel)
{
    const auto plate = area.reduced(2.0f);
    juce::Path body;
    body.addRoundedRectangle(plate, 5.0f);
    dropShadow(g, body, 3.0f, 1.5f, 0.6f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff3a3c41), plate.getTopLeft(),
                                           juce::Colour(0xff141518), plate.getBottomRight(), false));
    g.fillPath(body);
    bevel(g, plate, 5.0f, 2.0f, 0.8f);
    // The channel number goes at the top of the plate and a red downward triangle near its bottom.
    print(g, juce::String(channel), plate.withHeight(22.0f).translated(0.0f, 3.0f), Fonts::bold(15.0f), ink,
          juce::Justification::centred, 0.0f);
    juce::Path arrow;
    const auto centre = juce::Point<float>(plate.getCentreX(), plate.getBottom() - 13.0f);
    arrow.addTriangle(centre.translated(-7.0f, -4.0f), centre.translated(7.0f, -4.0f),
                      centre.translated(0.0f, 5.0f));
    g.setColour(juce::Colour(0xffc4262e));
    g.fillPath(arrow);
}

// Frames come from the bare crop. The painter gets true only for frame index 1, matching the
// preview's rule of 0 for off and 1 for on.
juce::Image twoStateStrip(const juce::Image& bare, juce::Rectangle<int> place,
                          const std::function<void(juce::Graphics&, juce::Rectangle<float>, bool)>& painter)
{
    return verticalStrip(copyOf(bare, place), 2,
                         [&](juce::Graphics& g, juce::Rectangle<float> frame, int index)
                         { painter(g, frame, index == 1); });
}
} // namespace

juce::Image RackArt::paintBare() const
{
    auto image = opaqueImage(width, height, juce::Colour(0xff111214));
    juce::Graphics g(image);
    // The panel spans the width of the unit faces, from the top down to where the first slot
    // begins. The slots follow one face height apart, and the ears fill the space left and right
    // of them.
    paintTopPanel(g, {static_cast<float>(face::editorX), 0.0f, static_cast<float>(face::width),
                      static_cast<float>(face::editorY - editorOffsetY)});
    for (int channel = 1; channel <= 2; ++channel)
        paintSlot(g,
                  juce::Rectangle<int>(face::editorX,
                                       face::editorY - editorOffsetY + (channel - 1) * face::height,
                                       face::width, face::height)
                      .toFloat(),
                  channel);
    paintEar(g, {0.0f, 0.0f, static_cast<float>(face::editorX), static_cast<float>(height)}, 0xea1);
    paintEar(g,
             {static_cast<float>(face::editorX + face::width), 0.0f,
              static_cast<float>(width - face::editorX - face::width), static_cast<float>(height)},
             0xea2);
    return image;
}

void RackArt::addPictures(PictureSet& pictures) const
{
    // The rack is painted once; every crop comes from this one image.
    const auto bare = paintBare();
    const KnobPainter rackKnob(KnobPainter::Kind::small);
    // Captures rackKnob by reference; the filmstrip supplies each frame's proportion.
    const auto knobPainter = [&](juce::Graphics& g, juce::Rectangle<float> frame, float proportion)
    { rackKnob.paint(g, frame.getCentre(), rackKnobRadius, proportion); };
    pictures.add("INSQUARE.png", filmstrip(copyOf(bare, inPlace), knobPainter));
    pictures.add("OUTSQUARE.png", filmstrip(copyOf(bare, outPlace), knobPainter));

    pictures.add("Byp strip.png",
                 twoStateStrip(bare, bypassPlace,
                               [](auto& g, auto frame, bool on)
                               { paintPushButton(g, frame, "BYPASS", juce::Colour(0xffff4a2a), on); }));
    pictures.add("Link strip.png",
                 twoStateStrip(bare, linkPlace,
                               [](auto& g, auto frame, bool on)
                               { paintPushButton(g, frame, "LINK", juce::Colour(0xff5ad0ff), on); }));
    pictures.add("LRMS strip.png",
                 twoStateStrip(bare, lrmsPlace,
                               [](auto& g, auto frame, bool on) { paintSelectorSwitch(g, frame, on); }));

    for (const auto& insert : inserts)
    {
        auto plate = copyOf(bare, insert.place);
        juce::Graphics g(plate);
        paintInsert(g, plate.getBounds().toFloat(), insert.channel);
        pictures.add(insert.file, plate);
    }

    // The background as the editor shows it: the rack controls that are always there, at rest.
    // The link and mid/side switches and channel 2's inserts are left out: the editor hides them
    // where they do not apply (mono input or output, different units), and a picture of them
    // beneath would look like a control that does nothing.
    auto background = bare;
    // bare and background share pixel data after the copy. Duplicating first keeps the drawing
    // below from also changing bare.
    background.duplicateIfShared();
    juce::Graphics g(background);
    // Input and output are shown at rest at frames 50 and 48.
    face::drawFrame(g, pictures.get("INSQUARE.png"), inPlace, 50);
    face::drawFrame(g, pictures.get("OUTSQUARE.png"), outPlace, 48);
    face::drawFrame(g, pictures.get("Byp strip.png"), bypassPlace, 0, 1);
    for (const auto& insert : inserts)
        if (insert.channel == 1)
            g.drawImageAt(pictures.get(insert.file), insert.place.getX(), insert.place.getY());
    pictures.add("VentrexRack bg.png", background);
}

} // namespace artwork
