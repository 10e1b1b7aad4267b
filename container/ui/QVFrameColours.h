#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The colours the frame's bands and menus share.
struct QVFrameColours
{
    static inline const juce::Colour band{0xff222222};
    // The band's colour at 80 % opacity: what floats over the rack (the frame menu, read-outs).
    static inline const juce::Colour translucentBand{0xcc222222};
    static inline const juce::Colour menuText{0xffbcbcbc};
    static inline const juce::Colour menuHighlight{0xff111111};
    static inline const juce::Colour light{0xfffaf3e3};

    // Gives a look's pop-up menus the frame's dark colours.
    static void applyToPopupMenus(juce::LookAndFeel& look)
    {
        look.setColour(juce::PopupMenu::backgroundColourId, band);
        look.setColour(juce::PopupMenu::textColourId, menuText);
        look.setColour(juce::PopupMenu::headerTextColourId, menuText);
        look.setColour(juce::PopupMenu::highlightedBackgroundColourId, menuHighlight);
        look.setColour(juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    }
};
