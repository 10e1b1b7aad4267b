#include "RackRInsert1.h"

#include <BinaryData.h>

// Builds channel 1's right plate from its embedded picture, passing the quarter tick inset.
RackRInsert1::RackRInsert1(PluginProcessor& pluginProcessor)
    : UnitInsert(pluginProcessor, {BinaryData::right_insert1_png, BinaryData::right_insert1_pngSize}, 1,
                 PopupMenuLAF::quarterInset)
{
}
