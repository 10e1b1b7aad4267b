#include "RackLInsert2.h"

#include <BinaryData.h>

// Builds channel 2's left plate from its embedded picture, passing the quarter tick inset.
RackLInsert2::RackLInsert2(PluginProcessor& pluginProcessor)
    : UnitInsert(pluginProcessor, {BinaryData::left_insert2_png, BinaryData::left_insert2_pngSize}, 2,
                 PopupMenuLAF::quarterInset)
{
}
