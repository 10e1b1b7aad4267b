#pragma once

#include "UnitInsert.h"

// The left-hand unit-selection plate of channel 2.
class RackLInsert2 : public UnitInsert
{
public:
    using PopupMenuLAF = InsertMenuLookAndFeel;

    explicit RackLInsert2(PluginProcessor& pluginProcessor);
};
