#pragma once

#include "QVFrameColours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The base of the frame's panels: covers the whole frame, dims it, draws a dark box with
// the maker's logo in a title band and a close button, and gives the derived panel an
// inner area to draw in. Every size follows from the panel's own size. The panel is also
// the look-and-feel of itself and of the text buttons it makes.
class QVModal : public juce::Component, public juce::LookAndFeel_V4
{
public:
    enum QV_ButtonColour
    {
        outline = 0,
        light = 1,
        accent = 2
    };

    QVModal();
    ~QVModal() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    virtual double getImplicitWidth() = 0;
    virtual double getImplicitHeight() = 0;
    virtual double getImplicitFit() = 0;

    juce::Font getTextButtonFont(juce::TextButton& button, int buttonHeight) override;
    juce::Font getComboBoxFont(juce::ComboBox& box) override;
    juce::Font getPopupMenuFont() override;
    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                              bool highlighted, bool down) override;

    // Makes a text button in the given colour scheme and adds it to the panel; the derived
    // panel owns it and places it.
    void initTextButton(std::unique_ptr<juce::TextButton>& button, const juce::String& text,
                        QV_ButtonColour colour);

    // The box in the middle of the panel.
    juce::Rectangle<int> getBoxBounds() const;
    // The unit of the box's insets: 0.044 of its height.
    double getUnit() const;
    // The panels' text height: 18 up to a box height of 450, 36 from 900.
    float getTextHeight() const;
    juce::Rectangle<int> getTitleBounds() const;
    // The content area below the title band.
    juce::Rectangle<int> getInnerModalBounds() const;

    const juce::Colour textColour{QVFrameColours::light};
    const juce::Colour panelColour{QVFrameColours::band};
    const juce::Colour menuBackgroundColour{QVFrameColours::band};
    const juce::Colour accentColour{0xffff8677};
    const juce::Colour clearColour{0x00000000};

    std::unique_ptr<juce::ImageButton> closeButton;
    std::unique_ptr<juce::DropShadowEffect> dropShadow;
    juce::Image logoImage;
};
