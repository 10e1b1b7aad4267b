/*
 * Draws and drives the logo's drop-down: three rows, each an icon and a text, inside a translucent
 * rounded band. The first row mirrors the processor's update status through a shared juce::Value,
 * so a change rewrites its text, icon and enabled flag and repaints. Mouse moves turn a vertical
 * position into a hover index. A left press runs that row's action if the row is enabled and has
 * one. getCellBounds and getRowAt use the same top offset and row height, so the highlighted row
 * is the one under the pointer.
 */
#include "QVMenu.h"

#include "QVFonts.h"
#include "QVFrameColours.h"
#include "QVImages.h"
#include "QVUpdateManager.h"

#include <ContainerBinaryData.h>

namespace
{
// Shared by the constructor and two status cases, so the update row always falls back to the same
// plain icon.
juce::Image updateIcon()
{
    return QVImages::load(ContainerBinaryData::QVIconUpdate_png, ContainerBinaryData::QVIconUpdate_pngSize);
}
} // namespace

QVMenu::QVMenu(QVProcessor& processorToUse)
    : globalListener(std::make_unique<GlobalMouseListener<QVMenu>>(*this)),
      font(QVFonts::make(QVFonts::interMedium(), static_cast<float>(fontHeight))), processor(processorToUse)
{
    // The update row must stay first, because valueChanged always rewrites items.front(). No
    // action is set here, so until the frame sets one, pressing a row does nothing.
    items.push_back({updateIcon(), "Network failed", {}, false});
    items.push_back(
        {QVImages::load(ContainerBinaryData::QVIconManual_png, ContainerBinaryData::QVIconManual_pngSize),
         "Manual",
         {},
         true});
    items.push_back(
        {QVImages::load(ContainerBinaryData::QVIconAbout_png, ContainerBinaryData::QVIconAbout_pngSize),
         "About",
         {},
         true});

    // A status set anywhere on the processor's value reaches valueChanged. The direct call that
    // follows applies the status already stored.
    statusValue.referTo(processor.updateStatus);
    statusValue.addListener(this);
    valueChanged(statusValue);
}

QVMenu::~QVMenu()
{
    statusValue.removeListener(this);
}

void QVMenu::valueChanged(juce::Value& value)
{
    if (value.refersToSameSourceAs(statusValue))
    {
        auto& update = items.front();
        // Any stored value other than the two named statuses takes the default branch.
        switch (static_cast<int>(statusValue.getValue()))
        {
        case QVUpdateManager::Status::updateAvailable:
            update.text = "Update now!";
            update.enabled = true;
            update.image = QVImages::load(ContainerBinaryData::QVHeaderUpdateNotification_png,
                                          ContainerBinaryData::QVHeaderUpdateNotification_pngSize);
            break;
        case QVUpdateManager::Status::upToDate:
            update.text = "Up to date!";
            update.enabled = false;
            update.image = updateIcon();
            break;
        default: // no check yet, one running, or a failed one
            update.text = "Network failed";
            update.enabled = false;
            update.image = updateIcon();
            break;
        }
    }
    repaint();
}

juce::Rectangle<int> QVMenu::getCellBounds(int index) const
{
    auto rows = getLocalBounds();
    // Example with the truncated sizes (corner 14, insets 19 and 16, rows 84, cell insets 24 and
    // 21): row 1 spans y 114 to 198, and its cell starts at y 135 with height 42.
    rows.removeFromTop(juce::jmin(rows.getHeight(), static_cast<int>(cornerSize)));
    rows = rows.reduced(static_cast<int>(sideInset), static_cast<int>(verticalInset));

    juce::Rectangle<int> row;
    // Takes rows one by one from the top and keeps the last one, so an index past the band gives a
    // rectangle of zero height.
    for (int i = 0; i <= index; ++i)
        row = rows.removeFromTop(static_cast<int>(rowHeight));
    return row.reduced(static_cast<int>(cellInsetX), static_cast<int>(cellInsetY));
}

void QVMenu::paint(juce::Graphics& g)
{
    g.setColour(QVFrameColours::translucentBand);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), static_cast<float>(cornerSize));
    for (size_t index = 0; index < items.size(); ++index)
        paintButton(g, getCellBounds(static_cast<int>(index)), items[index],
                    static_cast<int>(index) == hoveredIndex);
}

void QVMenu::paintButton(juce::Graphics& g, juce::Rectangle<int> area, const MenuItemInfo& item,
                         bool hovered) const
{
    g.setColour(juce::Colour(!item.enabled ? 0x40faf2e3u : hovered ? 0xbffaf2e3u : 0x80faf2e3u));

    const auto side = juce::jmin(area.getWidth(), area.getHeight());
    if (item.image.isValid())
        g.drawImage(item.image,
                    juce::Rectangle<int>(area.getX(), area.getY(), side, area.getHeight()).toFloat(),
                    juce::RectanglePlacement::centred);

    g.setFont(font);
    // The gap is capped by the width left beside the icon square, so the text rectangle's width
    // never goes below zero.
    const auto gap = juce::jmin(area.getWidth() - side, static_cast<int>(cellInsetX));
    g.drawText(item.text,
               juce::Rectangle<int>(area.getX() + side + gap, area.getY(), area.getWidth() - side - gap,
                                    area.getHeight())
                   .toFloat(),
               juce::Justification(juce::Justification::verticallyCentred), true);
}

int QVMenu::getRowAt(int y) const
{
    // Uses the same 14 + 16 = 30 pixel offset as getCellBounds. Example: y = 130 gives distance
    // 100, and 100 / 84 gives row 1. mouseDown acts only on indices below the item count.
    const auto distance = y - (static_cast<int>(cornerSize) + static_cast<int>(verticalInset));
    const auto rows = static_cast<int>(items.size()) * static_cast<int>(rowHeight);
    return distance >= 0 && distance <= rows ? static_cast<int>(distance / rowHeight) : -1;
}

void QVMenu::setHoveredIndex(int index)
{
    // Skipping an unchanged index saves a repaint on every move inside one row.
    if (index == hoveredIndex)
        return;
    hoveredIndex = index;
    repaint();
}

void QVMenu::mouseMove(const juce::MouseEvent& e)
{
    setHoveredIndex(getRowAt(e.y));
}

void QVMenu::mouseExit(const juce::MouseEvent&)
{
    setHoveredIndex(-1);
}

void QVMenu::mouseDown(const juce::MouseEvent& e)
{
    // The row comes from the hover index set by the last mouse move, not from where the press
    // lands.
    if (!e.mods.isLeftButtonDown())
        return;
    if (juce::isPositiveAndBelow(hoveredIndex, static_cast<int>(items.size())))
        if (const auto& item = items[static_cast<size_t>(hoveredIndex)]; item.enabled && item.action)
            item.action();
}
