/*
 * Checks how MapUI records control addresses. pathMap keys each control by its box labels joined
 * with "/", with spaces turned into underscores, and labelMap keys it by its bare label. Closing a
 * box removes it from later paths, and only the calls that add a control store an entry. A
 * repeated label keeps the address registered last.
 */
#include "MapUI.h"

#include <gtest/gtest.h>

namespace
{
TEST(MapUITest, PathsReplaceSpacesWhileLabelsKeepThem)
{
    double gain = 0.0, tone = 0.0;
    MapUI map;
    map.openVerticalBox("my unit");
    map.openHorizontalBox("front panel");
    map.addHorizontalSlider("dry level", &gain, 0, 0, 1, 0.1);
    map.closeBox();
    // Added after the inner box is closed, so its path holds only the outer box.
    map.addCheckButton("tone", &tone);
    map.closeBox();

    EXPECT_EQ(map.pathMap.at("/my_unit/front_panel/dry_level"), &gain);
    EXPECT_EQ(map.labelMap.at("dry level"), &gain);
    EXPECT_EQ(map.pathMap.at("/my_unit/tone"), &tone);
    EXPECT_EQ(map.labelMap.count("dry_level"), 0u);
    EXPECT_EQ(map.pathMap.count("/my unit/front panel/dry level"), 0u);
    EXPECT_EQ(map.pathMap.size(), 2u);
    EXPECT_EQ(map.labelMap.size(), 2u);
}

TEST(MapUITest, EveryRegisteringOperationStoresAndTheLastRegistrationWins)
{
    double values[8] = {};
    MapUI map;
    map.openTabBox("u");
    map.addButton("a", &values[0]);
    map.addCheckButton("b", &values[1]);
    map.addVerticalSlider("c", &values[2], 0, 0, 1, 1);
    map.addHorizontalSlider("d", &values[3], 0, 0, 1, 1);
    map.addNumEntry("e", &values[4], 0, 0, 1, 1);
    map.addHorizontalBargraph("f", &values[5], 0, 1);
    map.addVerticalBargraph("g", &values[6], 0, 1);
    // Reuses label "a", so both maps move from values[0] to values[7].
    map.addHorizontalSlider("a", &values[7], 0, 0, 1, 1);
    map.declare(&values[0], "unit", "dB");
    map.addSoundfile("s", "file", nullptr);
    map.closeBox();

    const char* labels[] = {"a", "b", "c", "d", "e", "f", "g"};
    // Starts at 1 because the entry for "a" was replaced.
    for (int i = 1; i < 7; ++i)
    {
        EXPECT_EQ(map.labelMap.at(labels[i]), &values[i]);
        EXPECT_EQ(map.pathMap.at(std::string("/u/") + labels[i]), &values[i]);
    }
    EXPECT_EQ(map.labelMap.at("a"), &values[7]);
    EXPECT_EQ(map.pathMap.at("/u/a"), &values[7]);
    EXPECT_EQ(map.labelMap.count("s"), 0u);
    EXPECT_EQ(map.labelMap.size(), 7u);
}
} // namespace
