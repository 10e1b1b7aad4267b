#pragma once

#include "UnitInsert.h"

// The right-hand unit-selection plate of channel 1.
class RackRInsert1 : public UnitInsert
{
public:
    using PopupMenuLAF = InsertMenuLookAndFeel;

    explicit RackRInsert1(PluginProcessor& pluginProcessor);
};
