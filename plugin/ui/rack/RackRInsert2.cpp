#include "RackRInsert2.h"

#include <BinaryData.h>

// Builds channel 2's right plate from its embedded picture, passing the quarter tick inset.
RackRInsert2::RackRInsert2(PluginProcessor& pluginProcessor)
    : UnitInsert(pluginProcessor, {BinaryData::right_insert2_png, BinaryData::right_insert2_pngSize}, 2,
                 PopupMenuLAF::quarterInset)
{
}
