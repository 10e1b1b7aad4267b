/*
 * Paints three kinds of knob, the printed scale around a knob, and strips holding many frames of a
 * control. paint turns a proportion of travel into an angle with angleFor and hands it to the
 * painter for the kind; the skirted and small kinds share knurledBody. Each painter draws back to
 * front (shadow, body, grip, cap or top, sheen, pointer last), so every layer covers the one
 * before. paintScale uses the same angleFor, so its ticks line up with the pointer, and each strip
 * frame is painted over the background inside its own clip.
 */
#include "KnobPainter.h"

#include "Look.h"

namespace artwork
{

namespace
{
// Half the travel in radians (145 degrees), giving a 290 degree sweep centred on straight up.
constexpr float sweep = juce::MathConstants<float>::pi * 145.0f / 180.0f;

juce::Rectangle<float> disc(juce::Point<float> centre, float radius)
{
    return juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(centre);
}

juce::Point<float> onCircle(juce::Point<float> centre, float radius, float angle)
{
    return centre.getPointOnCircumference(radius, angle);
}
} // namespace

// Linear and unclamped: 0 gives -145 degrees, 0.5 gives 0 and 1 gives +145; 0.25 gives -72.5. In
// JUCE's convention 0 is straight up and positive angles turn clockwise.
float KnobPainter::angleFor(float proportion)
{
    return -sweep + 2.0f * sweep * proportion;
}

void KnobPainter::paint(juce::Graphics& g, juce::Point<float> centre, float radius, float proportion) const
{
    const auto angle = angleFor(proportion);
    switch (kind)
    {
    case Kind::skirted:
        paintSkirted(g, centre, radius, angle);
        break;
    case Kind::fluted:
        paintFluted(g, centre, radius, angle);
        break;
    case Kind::small:
        paintSmall(g, centre, radius, angle);
        break;
    }
}

// A round black body with a shadow and grip ridges that turn with the knob
// while their light stays with the upper left.
static void knurledBody(juce::Graphics& g, juce::Point<float> centre, float radius, float angle, int ridges,
                        float gripFrom, juce::Colour lit)
{
    // The shadow is drawn before the body, which then covers all of it but the offset fringe.
    juce::Path outline;
    outline.addEllipse(disc(centre, radius));
    dropShadow(g, outline, radius * 0.35f, radius * 0.16f, 0.78f);
    const auto body = disc(centre, radius);
    g.setGradientFill(
        juce::ColourGradient(lit, body.getTopLeft(), juce::Colour(0xff060607), body.getBottomRight(), false));
    g.fillEllipse(body);
    // Ridges start at the pointer angle, so they turn with the knob, but facing depends on the
    // absolute angle: it is 1 at a = -pi/4 (up-left), giving alpha 0.19, and 0 at down-right,
    // giving 0.04.
    for (int i = 0; i < ridges; ++i)
    {
        const auto a =
            angle + juce::MathConstants<float>::twoPi * static_cast<float>(i) / static_cast<float>(ridges);
        const auto facing = 0.5f + 0.5f * std::cos(a + juce::MathConstants<float>::pi * 0.25f);
        g.setColour(juce::Colours::white.withAlpha(0.04f + 0.15f * facing));
        g.drawLine({onCircle(centre, radius * gripFrom, a), onCircle(centre, radius * 0.97f, a)}, 1.0f);
    }
}

void KnobPainter::paintSkirted(juce::Graphics& g, juce::Point<float> centre, float radius, float angle) const
{
    knurledBody(g, centre, radius, angle, 40, 0.84f, juce::Colour(0xff4a4b4f));

    // The white line across the skirt.
    g.setColour(juce::Colour(0xfff4f1e8));
    // Starting at 0.62 of the radius keeps the line clear of the cap (0.6), which is painted next.
    g.drawLine({onCircle(centre, radius * 0.62f, angle), onCircle(centre, radius * 0.97f, angle)},
               radius * 0.1f);

    // The aluminium cap, spun rings and a highlight that does not turn.
    const auto cap = disc(centre, radius * 0.6f);
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    g.fillEllipse(cap.expanded(1.2f).translated(0.4f, 0.8f));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xfff2f2f0), cap.getTopLeft(),
                                           juce::Colour(0xff707276), cap.getBottomRight(), false));
    g.fillEllipse(cap);
    // Seven faint rings at eighths of the cap radius, alternating black and white; being circles,
    // they look the same at every angle.
    for (int ring = 1; ring < 8; ++ring)
    {
        g.setColour((ring % 2 == 0 ? juce::Colours::white : juce::Colours::black).withAlpha(0.06f));
        g.drawEllipse(disc(centre, cap.getWidth() * 0.5f * static_cast<float>(ring) / 8.0f), 0.8f);
    }
    // Centred up-left and not tied to the angle, so the highlight stays put while the pointer
    // turns.
    juce::ColourGradient sheen(
        juce::Colours::white.withAlpha(0.55f), centre.translated(-radius * 0.25f, -radius * 0.3f),
        juce::Colours::white.withAlpha(0.0f), centre.translated(radius * 0.2f, radius * 0.2f), true);
    g.setGradientFill(sheen);
    g.fillEllipse(cap);
    g.setColour(juce::Colour(0xff1c1c1e));
    g.drawLine({onCircle(centre, radius * 0.12f, angle), onCircle(centre, radius * 0.56f, angle)},
               radius * 0.07f);
}

void KnobPainter::paintFluted(juce::Graphics& g, juce::Point<float> centre, float radius, float angle) const
{
    // 14 flutes of 8 segments each; i runs to 112 inclusive, so the last point lands on the first.
    constexpr int flutes = 14;
    juce::Path outline;
    for (int i = 0; i <= flutes * 8; ++i)
    {
        const auto a = angle + juce::MathConstants<float>::twoPi * static_cast<float>(i) / (flutes * 8.0f);
        // Zero every 2*pi/14 from the pointer angle, which pulls the edge in to 0.93 of the
        // radius, and 1 midway between; counted from the pointer, the scallops turn with the knob.
        const auto scallop = std::abs(std::sin(static_cast<float>(flutes) * (a - angle) * 0.5f));
        const auto point = onCircle(centre, radius * (0.93f + 0.07f * scallop), a);
        if (i == 0)
            outline.startNewSubPath(point);
        else
            outline.lineTo(point);
    }
    outline.closeSubPath();
    dropShadow(g, outline, radius * 0.35f, radius * 0.16f, 0.7f);

    const auto body = disc(centre, radius);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xfffbf3dc), body.getTopLeft(),
                                           juce::Colour(0xff8d7a58), body.getBottomRight(), false));
    g.fillPath(outline);

    // Flute grooves catch the light on the upper left and fall dark below.
    for (int i = 0; i < flutes; ++i)
    {
        // Grooves sit at the notch angles and, unlike the skirted ridges, darken as they face away
        // from the light: alpha is 0.12 facing up-left and 0.37 facing down-right.
        const auto a = angle + juce::MathConstants<float>::twoPi * static_cast<float>(i) / flutes;
        const auto facing = 0.5f + 0.5f * std::cos(a + juce::MathConstants<float>::pi * 0.25f);
        g.setColour(juce::Colour(0xff3a2c18).withAlpha(0.12f + 0.25f * (1.0f - facing)));
        g.drawLine({onCircle(centre, radius * 0.74f, a), onCircle(centre, radius * 0.97f, a)}, 1.6f);
    }
    g.setColour(juce::Colour(0xff4b3a22).withAlpha(0.6f));
    g.strokePath(outline, juce::PathStrokeType(0.8f));

    // The flat top, slightly domed.
    const auto top = disc(centre, radius * 0.72f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xfffffaea), top.getTopLeft(),
                                           juce::Colour(0xffb7a47e), top.getBottomRight(), false));
    // The top stops at 0.72 of the radius, just short of the grooves that start at 0.74, so the
    // fluting stays visible all round.
    g.fillEllipse(top);
    g.setColour(juce::Colour(0xff6d5a3a).withAlpha(0.5f));
    g.drawEllipse(top, 0.8f);
    juce::ColourGradient sheen(
        juce::Colours::white.withAlpha(0.6f), centre.translated(-radius * 0.3f, -radius * 0.35f),
        juce::Colours::white.withAlpha(0.0f), centre.translated(radius * 0.15f, radius * 0.1f), true);
    g.setGradientFill(sheen);
    g.fillEllipse(top);

    // The engraved pointer line, black with a lit lower edge.
    const auto from = onCircle(centre, radius * 0.15f, angle);
    const auto to = onCircle(centre, radius * 0.95f, angle);
    // A white copy 0.6 px right and 0.8 px down goes first; the black line drawn over it leaves
    // only that lower edge lit.
    g.setColour(juce::Colours::white.withAlpha(0.5f));
    g.drawLine(from.x + 0.6f, from.y + 0.8f, to.x + 0.6f, to.y + 0.8f, radius * 0.09f);
    g.setColour(juce::Colour(0xff17120b));
    g.drawLine({from, to}, radius * 0.09f);
}

void KnobPainter::paintSmall(juce::Graphics& g, juce::Point<float> centre, float radius, float angle) const
{
    knurledBody(g, centre, radius, angle, 32, 0.8f, juce::Colour(0xff5a5c61));
    const auto top = disc(centre, radius * 0.76f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff3c3e43), top.getTopLeft(),
                                           juce::Colour(0xff0d0d0f), top.getBottomRight(), false));
    g.fillEllipse(top);
    juce::ColourGradient sheen(
        juce::Colours::white.withAlpha(0.3f), centre.translated(-radius * 0.3f, -radius * 0.35f),
        juce::Colours::white.withAlpha(0.0f), centre.translated(radius * 0.2f, radius * 0.1f), true);
    g.setGradientFill(sheen);
    g.fillEllipse(top);
    // The pointer runs to 0.92 of the radius, past the top's 0.76 edge and over the ridges.
    g.setColour(juce::Colour(0xffe4e6ea));
    g.drawLine({onCircle(centre, radius * 0.25f, angle), onCircle(centre, radius * 0.92f, angle)},
               radius * 0.13f);
}

void paintScale(juce::Graphics& g, juce::Point<float> centre, float inner, float outer, int ticks,
                juce::Colour colour, bool bipolar)
{
    g.setColour(colour);
    for (int i = 0; i < ticks; ++i)
    {
        // Ticks are spread over the pointer's travel: with 11 ticks, tick i sits at proportion
        // i/10.
        const auto proportion = static_cast<float>(i) / static_cast<float>(ticks - 1);
        const auto a = KnobPainter::angleFor(proportion);
        // The middle tick is major only when the count is odd (i = 5 of 11). Major ticks run the
        // full depth and are 1.8 px wide; minor ones start 35% of the way out and are 1.2 px wide.
        const auto major = i == 0 || i == ticks - 1 || (bipolar && 2 * i == ticks - 1);
        const auto from = major ? inner : inner + (outer - inner) * 0.35f;
        g.drawLine({onCircle(centre, from, a), onCircle(centre, outer, a)}, major ? 1.8f : 1.2f);
    }
}

juce::Image filmstrip(const juce::Image& background, const FramePainter& painter)
{
    const auto w = background.getWidth();
    const auto h = background.getHeight();
    juce::Image strip(background.getFormat(), w * 10, h * 10, true, juce::SoftwareImageType());
    juce::Graphics g(strip);
    // Frame k goes to column k % 10, row k / 10, with proportion k/99: frame 23 lands in column 3,
    // row 2 at about 0.232, and frame 99 at exactly 1.
    for (int k = 0; k < 100; ++k)
    {
        // reduceClipRegion only shrinks the clip, so restoring the state after each frame is what
        // lets the next frame be painted; the clip also keeps each painter inside its frame.
        juce::Graphics::ScopedSaveState state(g);
        const auto frame = juce::Rectangle<int>((k % 10) * w, (k / 10) * h, w, h);
        g.reduceClipRegion(frame);
        g.drawImageAt(background, frame.getX(), frame.getY());
        painter(g, frame.toFloat(), static_cast<float>(k) / 99.0f);
    }
    return strip;
}

juce::Image verticalStrip(const juce::Image& background, int frames,
                          const std::function<void(juce::Graphics&, juce::Rectangle<float>, int)>& painter)
{
    const auto w = background.getWidth();
    const auto h = background.getHeight();
    juce::Image strip(background.getFormat(), w, h * frames, true, juce::SoftwareImageType());
    juce::Graphics g(strip);
    for (int i = 0; i < frames; ++i)
    {
        juce::Graphics::ScopedSaveState state(g);
        const auto frame = juce::Rectangle<int>(0, i * h, w, h);
        g.reduceClipRegion(frame);
        g.drawImageAt(background, 0, frame.getY());
        // The painter gets the frame index rather than a proportion, so the caller decides what
        // each frame shows.
        painter(g, frame.toFloat(), i);
    }
    return strip;
}

} // namespace artwork
