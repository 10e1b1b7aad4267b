#pragma once

#include "UnitInsert.h"

// The left-hand unit-selection plate of channel 1. Its menu draws a smaller tick dot, a third
// of the tick column wide, where the other plates draw one half as wide.
class RackLInsert1 : public UnitInsert
{
public:
    using PopupMenuLAF = InsertMenuLookAndFeel;

    explicit RackLInsert1(PluginProcessor& pluginProcessor);
};
