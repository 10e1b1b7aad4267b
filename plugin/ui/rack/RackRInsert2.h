#pragma once

#include "UnitInsert.h"

// The right-hand unit-selection plate of channel 2.
class RackRInsert2 : public UnitInsert
{
public:
    using PopupMenuLAF = InsertMenuLookAndFeel;

    explicit RackRInsert2(PluginProcessor& pluginProcessor);
};
