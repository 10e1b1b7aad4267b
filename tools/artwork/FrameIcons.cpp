/*
 * Paints the frame's header, footer and dialog pictures into transparent images of fixed pixel
 * sizes, and adds each one to a PictureSet under its file name. Each picture is a lambda that icon
 * runs once on a fresh image. stroke, monogram, chevron, heart and updateArrows are the shared
 * shapes, drawn in the two colours defined at the top. addAboutLogo adds a single larger logo in
 * the same way.
 */
#include "FrameIcons.h"

#include "Look.h"

namespace artwork
{

namespace
{
// Light ink for most strokes and text; the accent below is for highlights, dots and filled shapes.
const juce::Colour cream(0xfffaf3e3);
const juce::Colour accent(0xffff8677);

using Painter = std::function<void(juce::Graphics&, juce::Rectangle<float>)>;

// The painter draws into the whole image, which it gets as a float rectangle from (0, 0).
juce::Image icon(int width, int height, const Painter& painter)
{
    auto image = transparentImage(width, height);
    juce::Graphics g(image);
    painter(g, image.getBounds().toFloat());
    return image;
}

// Strokes with round joins and caps. The colour stays set afterwards, so later drawing in the same
// picture that sets no colour uses it.
void stroke(juce::Graphics& g, const juce::Path& path, float thickness, juce::Colour colour = cream)
{
    g.setColour(colour);
    g.strokePath(
        path, juce::PathStrokeType(thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// The maker's mark: the letters QV in a ring.
void monogram(juce::Graphics& g, juce::Rectangle<float> area)
{
    // The ring is inset 6% of the area's width; its stroke is 6% and its letters 44% of the ring.
    const auto ring = area.reduced(area.getWidth() * 0.06f);
    juce::Path circle;
    circle.addEllipse(ring);
    stroke(g, circle, ring.getWidth() * 0.06f);
    print(g, "QV", ring, Fonts::bold(ring.getHeight() * 0.44f), cream, juce::Justification::centred, 0.0f);
    g.setColour(accent);
    // A dot 12% of the ring's width across, centred on the ring 2.4 radians clockwise from the
    // top, which is on its lower right.
    g.fillEllipse(juce::Rectangle<float>(ring.getWidth() * 0.12f, ring.getWidth() * 0.12f)
                      .withCentre(ring.getCentre().getPointOnCircumference(ring.getWidth() * 0.5f, 2.4f)));
}

// Two arms reach out at radius r, 2.2 radians either side of the direction, and meet at 0.55 r
// along it; the path is then shifted 0.2 r against the direction. Pointing up, the tip ends 0.35 r
// above the centre and the arm ends about 0.79 r below it.
juce::Path chevron(juce::Rectangle<float> area, float direction)
{
    // direction: 0 points up; pi/2 right; pi down.
    const auto c = area.getCentre();
    const auto r = juce::jmin(area.getWidth(), area.getHeight()) * 0.5f;
    juce::Path p;
    p.startNewSubPath(c.getPointOnCircumference(r, direction + 2.2f));
    p.lineTo(c.getPointOnCircumference(r * 0.55f, direction));
    p.lineTo(c.getPointOnCircumference(r, direction - 2.2f));
    p.applyTransform(
        juce::AffineTransform::translation(-(c.getPointOnCircumference(r * 0.2f, direction) - c)));
    return p;
}

// Four cubic curves run from the notch at 28% of the height down the left lobe to the point at
// 98%, then back up the right lobe. The right curves mirror the left ones about the middle column:
// control x 0.35 against 0.65, and -0.05 against 1.05.
juce::Path heart(juce::Rectangle<float> area)
{
    const auto x = area.getX();
    const auto y = area.getY();
    const auto w = area.getWidth();
    const auto h = area.getHeight();
    juce::Path p;
    p.startNewSubPath(x + w * 0.5f, y + h * 0.28f);
    p.cubicTo(x + w * 0.35f, y - h * 0.02f, x - w * 0.05f, y + h * 0.05f, x + w * 0.02f, y + h * 0.38f);
    p.cubicTo(x + w * 0.08f, y + h * 0.62f, x + w * 0.35f, y + h * 0.8f, x + w * 0.5f, y + h * 0.98f);
    p.cubicTo(x + w * 0.65f, y + h * 0.8f, x + w * 0.92f, y + h * 0.62f, x + w * 0.98f, y + h * 0.38f);
    p.cubicTo(x + w * 1.05f, y + h * 0.05f, x + w * 0.65f, y - h * 0.02f, x + w * 0.5f, y + h * 0.28f);
    p.closeSubPath();
    return p;
}

void updateArrows(juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto c = area.getCentre();
    // Radius 36% of the shorter side; the stroke is 16% of that.
    const auto r = juce::jmin(area.getWidth(), area.getHeight()) * 0.36f;
    // Two 2.3-radian arcs half a turn apart, so the pair looks the same when turned upside down.
    for (const auto start : {0.35f, 0.35f + juce::MathConstants<float>::pi})
    {
        juce::Path arc;
        arc.addCentredArc(c.x, c.y, r, r, 0.0f, start, start + 2.3f, true);
        stroke(g, arc, r * 0.16f);
        const auto tip = c.getPointOnCircumference(r, start + 2.3f);
        juce::Path head;
        // Two base points lie 0.32 r from the arc's end, a quarter turn either side of the radial
        // direction, so along its tangent; the third lies 0.38 r from the end towards the centre.
        head.addTriangle(tip.getPointOnCircumference(r * 0.32f, start + 2.3f - 1.57f),
                         tip.getPointOnCircumference(r * 0.32f, start + 2.3f + 1.57f),
                         tip.getPointOnCircumference(r * 0.38f, start + 2.3f + 3.14f - 0.0f));
        g.setColour(cream);
        g.fillPath(head);
    }
}
} // namespace

void FrameIcons::addPictures(PictureSet& pictures) const
{
    // Monogram inset 6 across and 2 down inside an 84 by 75 image.
    pictures.add("QVFooterLogo.png",
                 icon(84, 75, [](auto& g, auto area) { monogram(g, area.reduced(6.0f, 2.0f)); }));

    for (const auto on : {false, true})
        pictures.add(
            on ? "QVHeaderAdvancedOn.png" : "QVHeaderAdvancedOff.png",
            icon(366, 75,
                 [on](juce::Graphics& g, juce::Rectangle<float> area)
                 {
                     print(g, "ADVANCED", area.withWidth(250.0f).reduced(12.0f, 0.0f), Fonts::medium(30.0f),
                           on ? cream : cream.withAlpha(0.6f), juce::Justification::centredLeft, 0.12f);
                     // The pill is 84 by 42 with 21-pixel corners, so both ends are half circles.
                     // The 32-pixel knob is centred 21 in from the on or off end, so it shares
                     // that end's centre and leaves a 5-pixel margin.
                     const auto pill = juce::Rectangle<float>(84.0f, 42.0f)
                                           .withCentre({area.getRight() - 60.0f, area.getCentreY()});
                     g.setColour(on ? accent : cream.withAlpha(0.25f));
                     g.fillRoundedRectangle(pill, 21.0f);
                     g.setColour(cream);
                     g.fillEllipse(juce::Rectangle<float>(32.0f, 32.0f)
                                       .withCentre({on ? pill.getRight() - 21.0f : pill.getX() + 21.0f,
                                                    pill.getCentreY()}));
                 }));

    pictures.add("QVHeaderZintor.png", icon(70, 73,
                                            [](juce::Graphics& g, juce::Rectangle<float> area)
                                            {
                                                juce::Path hexagon;
                                                // Hexagon of radius 32 in a 70 by 73 image.
                                                hexagon.addPolygon(area.getCentre(), 6, 32.0f, 0.0f);
                                                stroke(g, hexagon, 3.5f);
                                                print(g, "Z", area, Fonts::bold(36.0f), accent,
                                                      juce::Justification::centred, 0.0f);
                                            }));

    // A 6-pixel margin on every side of the 60 by 56 image leaves room for the half of the 4-pixel
    // stroke that falls outside the path.
    const auto heartArea = juce::Rectangle<float>(6.0f, 6.0f, 48.0f, 44.0f);
    pictures.add("QVHeaderIconHeartOutline.png",
                 icon(60, 56, [&](juce::Graphics& g, auto) { stroke(g, heart(heartArea), 4.0f); }));
    pictures.add("QVHeaderIconHeartSolid.png", icon(60, 56,
                                                    [&](juce::Graphics& g, auto)
                                                    {
                                                        g.setColour(accent);
                                                        g.fillPath(heart(heartArea));
                                                        // The solid heart is stroked too, so its outer edge
                                                        // matches the outline version's.
                                                        stroke(g, heart(heartArea), 4.0f, accent);
                                                    }));

    pictures.add("QVHeaderLogo.png", icon(323, 75,
                                          [](juce::Graphics& g, juce::Rectangle<float> area)
                                          {
                                              // Monogram in the left 75 pixels; the word starts 88
                                              // in.
                                              monogram(g, area.withWidth(75.0f).reduced(4.0f));
                                              print(g, "QUOVANE", area.withTrimmedLeft(88.0f),
                                                    Fonts::bold(40.0f), cream,
                                                    juce::Justification::centredLeft, 0.22f);
                                          }));

    pictures.add("QVHeaderPresetBG.png", icon(750, 74,
                                              [](juce::Graphics& g, juce::Rectangle<float> area)
                                              {
                                                  const auto bar = area.reduced(2.0f);
                                                  g.setColour(juce::Colour(0xff141414));
                                                  g.fillRoundedRectangle(bar, 14.0f);
                                                  bevel(g, bar, 14.0f, 2.0f, -0.6f);
                                                  g.setColour(juce::Colour(0xff3c3c3c));
                                                  g.drawRoundedRectangle(bar, 14.0f, 1.5f);
                                              }));

    pictures.add("QVHeaderUpdateNotification.png",
                 icon(96, 75,
                      [](juce::Graphics& g, juce::Rectangle<float> area)
                      {
                          // Arrows in the left 80 pixels. A 24-pixel accent dot sits 6 from the
                          // top, with its right edge 6 from the image's right, and holds the mark.
                          updateArrows(g, area.withWidth(80.0f));
                          g.setColour(accent);
                          g.fillEllipse(area.getRight() - 30.0f, 6.0f, 24.0f, 24.0f);
                          print(g, "!", {area.getRight() - 30.0f, 6.0f, 24.0f, 24.0f}, Fonts::bold(18.0f),
                                juce::Colour(0xff222222), juce::Justification::centred, 0.0f);
                      }));

    pictures.add("QVIconAbout.png", icon(75, 75,
                                         [](juce::Graphics& g, juce::Rectangle<float> area)
                                         {
                                             juce::Path ring;
                                             ring.addEllipse(area.reduced(9.0f));
                                             stroke(g, ring, 4.0f);
                                             print(g, "i", area, Fonts::bold(34.0f), cream,
                                                   juce::Justification::centred, 0.0f);
                                         }));

    // Returns a painter with its own copies of direction and thickness. The area shrinks by the
    // thickness so the stroke stays inside: with thickness 7 in 118 by 90, the chevron gets 104 by
    // 76 and r = 38.
    const auto arrow = [](float direction, float thickness)
    {
        return [direction, thickness](juce::Graphics& g, juce::Rectangle<float> area)
        { stroke(g, chevron(area.reduced(thickness), direction), thickness); };
    };
    const auto pi = juce::MathConstants<float>::pi;
    pictures.add("QVIconArrowDown - Copy.png", icon(83, 45, arrow(pi, 5.0f)));
    pictures.add("QVIconArrowDown.png", icon(118, 90, arrow(pi, 7.0f)));
    pictures.add("QVIconArrowRight.png", icon(105, 193, arrow(pi * 0.5f, 9.0f)));
    pictures.add("QVIconArrowUp - Copy.png", icon(83, 45, arrow(0.0f, 5.0f)));
    pictures.add("QVIconArrowUp.png", icon(118, 90, arrow(0.0f, 7.0f)));

    pictures.add("QVIconManual.png",
                 icon(66, 75,
                      [](juce::Graphics& g, juce::Rectangle<float> area)
                      {
                          // The page is 46 by 59 inside 66 by 75.
                          const auto page = area.reduced(10.0f, 8.0f);
                          juce::Path sheet;
                          sheet.addRoundedRectangle(page, 4.0f);
                          stroke(g, sheet, 3.5f);
                          for (int line = 0; line < 4; ++line)
                          {
                              // Lines at 16, 27, 38 and 49 below the page top; the last stops 20
                              // short of the right edge instead of 9. drawLine draws in the cream
                              // that stroke left set.
                              const auto y = page.getY() + 16.0f + 11.0f * static_cast<float>(line);
                              g.drawLine(page.getX() + 9.0f, y, page.getRight() - (line == 3 ? 20.0f : 9.0f),
                                         y, 3.0f);
                          }
                      }));

    pictures.add("QVIconSecretPreset.png", icon(170, 140,
                                                [](juce::Graphics& g, juce::Rectangle<float> area)
                                                {
                                                    juce::Path star;
                                                    // Inner radius 26 and outer 60 in a 170 by 140
                                                    // image; filled in accent, then outlined in cream.
                                                    star.addStar(area.getCentre(), 5, 26.0f, 60.0f, 0.0f);
                                                    g.setColour(accent.withAlpha(0.9f));
                                                    g.fillPath(star);
                                                    stroke(g, star, 3.0f);
                                                }));

    pictures.add("QVIconUpdate.png", icon(90, 75, [](auto& g, auto area) { updateArrows(g, area); }));

    pictures.add("QVIconX.png", icon(38, 38,
                                     [](juce::Graphics& g, juce::Rectangle<float> area)
                                     {
                                         // A 20 by 20 square inside 38; two separate subpaths, so
                                         // the strokes are not joined.
                                         const auto r = area.reduced(9.0f);
                                         juce::Path cross;
                                         cross.startNewSubPath(r.getTopLeft());
                                         cross.lineTo(r.getBottomRight());
                                         cross.startNewSubPath(r.getTopRight());
                                         cross.lineTo(r.getBottomLeft());
                                         stroke(g, cross, 3.5f);
                                     }));
}

void FrameIcons::addAboutLogo(PictureSet& pictures) const
{
    pictures.add("__ABOUTLOGO__.png",
                 icon(600, 172,
                      [](juce::Graphics& g, juce::Rectangle<float> area)
                      {
                          // A 150 square centred at x 80, reduced to 134.
                          monogram(g, juce::Rectangle<float>(150.0f, 150.0f)
                                          .withCentre({80.0f, area.getCentreY()})
                                          .reduced(8.0f));
                          const auto words = area.withTrimmedLeft(170.0f);
                          print(g, "VENTREX", words.withHeight(100.0f).translated(0.0f, 14.0f),
                                Fonts::bold(84.0f), cream, juce::Justification::centredLeft, 0.04f);
                          g.setColour(accent);
                          // A 120 by 4 accent bar at y 112, under the large word and 4 above the
                          // smaller one that starts at y 120.
                          g.fillRect(words.getX() + 4.0f, 112.0f, 120.0f, 4.0f);
                          print(g, "RACK",
                                words.withTrimmedTop(120.0f).withTrimmedLeft(136.0f).withHeight(36.0f),
                                Fonts::medium(30.0f), cream, juce::Justification::centredLeft, 0.5f);
                      }));
}

} // namespace artwork
