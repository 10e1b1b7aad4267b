#pragma once

#include "GlobalMouseListener.h"
#include "QVProcessor.h"

#include <functional>
#include <memory>
#include <vector>

// The drop-down list under the header's logo: update, manual and About, one row each
// with an icon and a text. The update row follows the update check. The frame sets the
// rows' actions and opens the menu; the first mouse press anywhere afterwards closes it.
class QVMenu : public juce::Component, private juce::Value::Listener
{
public:
    struct MenuItemInfo
    {
        juce::Image image;
        juce::String text;
        std::function<void()> action;
        bool enabled = false;
    };

    explicit QVMenu(QVProcessor& processor);
    ~QVMenu() override;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override {}

    // The cell a row's icon and text are drawn in.
    juce::Rectangle<int> getCellBounds(int index) const;
    // The row under a vertical position, -1 for none (the whole width of a row band counts).
    int getRowAt(int y) const;
    int getHoveredIndex() const { return hoveredIndex; }

    std::vector<MenuItemInfo> items;
    std::unique_ptr<GlobalMouseListener<QVMenu>> globalListener;

    // Sizes: a base size × 1.2, truncated wherever a pixel count is needed.
    const double sideInset = 16 * 1.2;
    const double verticalInset = 14 * 1.2;
    const double cellInsetX = 20 * 1.2;
    const double cellInsetY = 18 * 1.2;
    const double rowHeight = 70 * 1.2;
    const double fontHeight = 30 * 1.2;
    const double menuWidth = 306 * 1.2;
    const double menuHeight = 2 * verticalInset + 3 * rowHeight;
    // Also the height of the strip hidden behind the header.
    const double cornerSize = 12 * 1.2;

private:
    void valueChanged(juce::Value& value) override;
    void paintButton(juce::Graphics& g, juce::Rectangle<int> area, const MenuItemInfo& item,
                     bool hovered) const;
    void setHoveredIndex(int index);

    juce::Font font;
    int hoveredIndex = -1;
    QVProcessor& processor;
    juce::Value statusValue;
};
