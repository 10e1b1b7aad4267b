#include "QVScrollableLabel.h"

#include <algorithm>
#include <cmath>

QVScrollableLabel::QVScrollableLabel() : juce::Label(juce::String(), juce::String()) {}

QVScrollableLabel::~QVScrollableLabel() = default;

const QVScrollableLabel::Measure& QVScrollableLabel::measure() const
{
    const auto text = getText();
    const auto& font = getFont();
    const bool sameText = text.getCharPointer().getAddress() == measured.text.getCharPointer().getAddress() ||
                          text == measured.text;
    if (sameText && font == measured.font && !measured.edges.empty())
        return measured;

    measured.text = text;
    measured.font = font;
    // One line: JUCE would break the text at line ends and stack the lines.
    const auto oneLine = text.replaceCharacters("\r\n", "  ");
    measured.width = static_cast<int>(std::ceil(font.getStringWidthFloat(oneLine)));
    measured.line = oneLine.trim();

    juce::Array<int> glyphs;
    juce::Array<float> edges;
    font.getGlyphPositions(measured.line, glyphs, edges);
    measured.edges.assign(edges.begin(), edges.end());
    if (measured.edges.empty())
        measured.edges.push_back(0.0f);
    return measured;
}

int QVScrollableLabel::textWidth() const
{
    return measure().width;
}

int QVScrollableLabel::availableWidth() const
{
    const auto border = getBorderSize();
    return getWidth() - border.getLeft() - border.getRight();
}

bool QVScrollableLabel::isSliding() const
{
    return isOverflowing && scrollProgress > 0.0f;
}

int QVScrollableLabel::getScrollOffset() const
{
    return isSliding() ? static_cast<int>(scrollProgress * static_cast<float>(textWidth() - availableWidth()))
                       : 0;
}

void QVScrollableLabel::paint(juce::Graphics& g)
{
    const auto border = getBorderSize();
    const auto fullWidth = textWidth();
    const auto available = availableWidth();
    isOverflowing = fullWidth > available;

    // While it slides the text is drawn whole, starting left of the border; otherwise it is
    // fitted into the space inside the border.
    const auto offset = getScrollOffset();
    const auto width = isSliding() ? fullWidth : available;

    g.setColour(findColour(backgroundColourId));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 4.0f);

    g.setColour(findColour(textColourId));
    g.setFont(getFont());
    drawText(g, {border.getLeft() - offset, border.getTop(), width,
                 getHeight() - border.getTop() - border.getBottom()});
}

juce::String QVScrollableLabel::glyphRange(int& first, int last) const
{
    // A glyph per character, as JUCE lays text out.
    auto start = measured.line.getCharPointer() + first;
    while (first < last && start.isWhitespace())
    {
        ++start;
        ++first;
    }
    return juce::String(start, static_cast<size_t>(last - first));
}

void QVScrollableLabel::drawText(juce::Graphics& g, juce::Rectangle<int> area) const
{
    const auto& line = measure();
    const auto& edges = line.edges;
    const auto glyphCount = static_cast<int>(edges.size()) - 1;
    const auto justification = getJustificationType();

    // Too wide for the area: JUCE draws the glyphs that fit and an ellipsis, which takes the
    // place of any glyph starting past the area. So the glyphs up to the first one drawn there
    // that is no blank give the same picture as the whole line.
    const auto areaWidth = static_cast<float>(area.getWidth());
    if (edges.back() > areaWidth)
    {
        auto last =
            static_cast<int>(std::upper_bound(edges.begin(), edges.end() - 1, areaWidth) - edges.begin());
        for (auto character = line.line.getCharPointer() + last;
             last < glyphCount && character.isWhitespace(); ++character)
            ++last;
        last = std::min(last + 1, glyphCount);
        int first = 0;
        g.drawFittedText(glyphRange(first, last), area, justification, 1, 1.0f);
        return;
    }

    // It fits the area, which may reach beyond the label while the text slides: only the
    // glyphs inside the label are laid out, each where the whole line would put it.
    const auto lineStart = static_cast<float>(area.getX());
    const bool leftAligned =
        !justification.testFlags(juce::Justification::horizontallyCentred |
                                 juce::Justification::horizontallyJustified | juce::Justification::right);
    if (!leftAligned || (lineStart >= 0.0f && lineStart + edges.back() <= static_cast<float>(getWidth())))
    {
        g.drawFittedText(line.line, area, justification, 1, 1.0f);
        return;
    }

    const auto glyphAt = [&edges](float x)
    { return static_cast<int>(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin()) - 1; };
    int first = std::clamp(glyphAt(-lineStart), 0, glyphCount);
    const int last = std::clamp(glyphAt(static_cast<float>(getWidth()) - lineStart) + 1, first, glyphCount);
    const auto visible = glyphRange(first, last);
    if (visible.isEmpty())
        return;

    const auto from = edges[static_cast<size_t>(first)];
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText(
        getFont(), visible, lineStart + from, static_cast<float>(area.getY()),
        edges[static_cast<size_t>(last)] - from + 1.0f, static_cast<float>(area.getHeight()),
        juce::Justification(justification.getOnlyVerticalFlags() | juce::Justification::left), 1, 1.0f);
    glyphs.draw(g);
}

void QVScrollableLabel::mouseEnter(const juce::MouseEvent&)
{
    if (!isOverflowing)
        return;
    slideStart.schedule(scrollDelayMs);
}

void QVScrollableLabel::mouseExit(const juce::MouseEvent&)
{
    if (!isOverflowing)
        return;
    scrollProgress = 0.0f;
    repaint();
}

void QVScrollableLabel::timerCallback()
{
    if (isPointerOver() && scrollProgress < 1.0f)
    {
        scrollProgress += scrollStep;
        repaint();
    }
    else
    {
        stopTimer();
    }
}
