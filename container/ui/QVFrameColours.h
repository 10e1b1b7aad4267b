#pragma once

#include <juce_graphics/juce_graphics.h>

// The colours the frame's bands and menus share.
struct QVFrameColours
{
    static inline const juce::Colour band{0xff222222};
    static inline const juce::Colour menuText{0xffbcbcbc};
    static inline const juce::Colour menuHighlight{0xff111111};
    static inline const juce::Colour light{0xfffaf3e3};
};
