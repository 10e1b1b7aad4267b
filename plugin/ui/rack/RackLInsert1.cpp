/*
 * Builds channel 1's left plate from its embedded picture, passing the third-width tick inset.
 */
#include "RackLInsert1.h"

#include <BinaryData.h>

RackLInsert1::RackLInsert1(PluginProcessor& pluginProcessor)
    : UnitInsert(pluginProcessor, {BinaryData::Left_insert1_png, BinaryData::Left_insert1_pngSize}, 1,
                 PopupMenuLAF::thirdInset)
{
}
