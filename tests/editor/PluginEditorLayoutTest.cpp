/*
 * Checks the editor's children, where each one sits and what the editor paints behind them.
 * expectedClasses builds the class list in the same order as editorChildNames, and the placement
 * tables cover the same 75 names. The layout and painting tests repeat their checks at heights 574
 * and 562: the children and the faces stay in place while the background is centred again. shows
 * compares painted pixels with a reference picture on a grid of every third row and column.
 */
#include "EditorHarness.h"
#include "FacePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Because this uses dynamic_cast, a child passes if it is the class or any class derived from it.
template <typename Class> bool is(const juce::Component& component)
{
    return dynamic_cast<const Class*>(&component) != nullptr;
}

// One expected child: its name in editorChildNames and a test of its class.
struct ChildClass
{
    std::string name;
    std::function<bool(const juce::Component&)> matches;
};

// The class of every child, channel controls named by their parameter stem.
std::vector<ChildClass> expectedClasses()
{
    // The rack's nine controls come first, at the back; the face controls and the remaining
    // children are appended after them.
    std::vector<ChildClass> children{
        {"input", is<RackIn>},          {"output", is<RackOut>},        {"midSide", is<RackLRMS>},
        {"ampLink", is<RackLink>},      {"bypass", is<RackBypass>},     {"insertL1", is<RackLInsert1>},
        {"insertR1", is<RackRInsert1>}, {"insertL2", is<RackLInsert2>}, {"insertR2", is<RackRInsert2>}};
    const std::vector<ChildClass> krx{
        {"buzz", is<KRX1Buzz>},   {"crunch", is<KRX1Crunch>}, {"drive", is<KRX1Drive>},
        {"high", is<KRX1High>},   {"level", is<KRX1Level>},   {"low", is<KRX1Low>},
        {"mix", is<KRX1Mix>},     {"preamp", is<KRX1Pre>},    {"punch", is<KRX1Punch>},
        {"phase", is<KRX1Phase>}, {"bypass", is<KRX1Toggle>}};
    const std::vector<ChildClass> ostrine{
        {"presenceDrive", is<OstrineKnob1>},  {"amplifierDrive", is<OstrineKnob1>},
        {"output", is<OstrineKnob2>},         {"mixOstrine", is<OstrineKnob2>},
        {"highOstrine", is<OstrineKnob2>},    {"phaseOstrine", is<OstrinePhase>},
        {"bypassOstrine", is<OstrineToggle>}, {"midBoostI", is<OstrineSwitch1>},
        {"midBoostII", is<OstrineSwitch2>},   {"lowDrive", is<OstrineSwitch3>},
        {"cleanAmp", is<OstrineSwitch4>},     {"brightSwitch", is<OstrineSwitch5>},
        {"vintageTube", is<OstrineSwitch6>},  {"speakerEdge", is<OstrineSwitch7>},
        {"closeMiking", is<OstrineSwitch8>},  {"sideSelector", is<OstrineKnobSelector>}};
    // The face is the outer loop and the channel the middle one, so the order is KRX1 channel 1,
    // KRX1 channel 2, Ostrine channel 1, Ostrine channel 2, e.g. "buzz1" … "bypass1", then
    // "buzz2". That gives 9 + 2 × 11 + 2 × 16 = 63 entries before the rest.
    for (const auto* face : {&krx, &ostrine})
        for (const auto* channel : {"1", "2"})
            for (const auto& control : *face)
                children.push_back({control.name + channel, control.matches});

    // typeid equality accepts only a bare juce::Component, so a cover that is any subclass fails.
    // is<juce::Component> would accept every child.
    const auto plain = [](const juce::Component& c) { return typeid(c) == typeid(juce::Component); };
    const std::vector<ChildClass> rest{{"light1", is<OstrineLight>},
                                       {"light2", is<OstrineLight>},
                                       {"inputReadout", is<juce::Label>},
                                       {"outputReadout", is<juce::Label>},
                                       {"cover1", plain},
                                       {"cover2", plain},
                                       {"bass1", is<SelectorButton>},
                                       {"normal1", is<SelectorButton>},
                                       {"lead1", is<SelectorButton>},
                                       {"bass2", is<SelectorButton>},
                                       {"normal2", is<SelectorButton>},
                                       {"lead2", is<SelectorButton>}};
    // These twelve are appended last and so sit in front. Each cover shares sideSelector's
    // rectangle and lies above it.
    children.insert(children.end(), rest.begin(), rest.end());
    return children;
}

struct Placement
{
    std::string name;
    juce::Rectangle<int> bounds;
};
} // namespace

// The child index counts from the back (0) to the front (74), so comparing index by index checks
// the stacking order as well as the classes.
TEST(PluginEditorLayout, HoldsItsSeventyFiveChildrenInOrderFromBackToFront)
{
    EditorHarness harness;
    harness.open();
    const auto expected = expectedClasses();
    // Guards the loop below: with 63 + 12 = 75 expected entries, both lists must have the same
    // length before they are indexed together.
    ASSERT_EQ(expected.size(), editorChildNames.size());
    ASSERT_EQ(harness.editor->getNumChildComponents(), 75);

    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i].name, editorChildNames[i]);
        const auto& child = *harness.editor->getChildComponent(static_cast<int>(i));
        // typeid's name in the message shows the class that was actually found.
        EXPECT_TRUE(expected[i].matches(child)) << expected[i].name << " is a " << typeid(child).name();
        // A child kept always on top would be drawn out of index order, so none may be.
        EXPECT_FALSE(child.isAlwaysOnTop()) << expected[i].name;
        EXPECT_TRUE(child.getComponentID().isEmpty()) << expected[i].name;
    }
    EXPECT_EQ(harness.editor->getWidth(), 2100);
    EXPECT_EQ(harness.editor->getHeight(), 574);
}

// Every name in rack and in faces is looked up through harness.child; each faces entry is checked
// as both its "1" and "2" child.
TEST(PluginEditorLayout, PlacesEveryChildAtItsFixedRectangle)
{
    const std::vector<Placement> rack{
        {"bypass", {114, 16, 133, 62}},         {"ampLink", {282, 16, 133, 62}},
        {"input", {677, 22, 238, 53}},          {"output", {1198, 22, 228, 53}},
        {"midSide", {1677, 26, 293, 54}},       {"inputReadout", {736, 90, 120, 45}},
        {"outputReadout", {1252, 90, 120, 45}}, {"insertL1", {6, 182, 44, 49}},
        {"insertR1", {2053, 187, 44, 49}},      {"insertL2", {6, 425, 44, 49}},
        {"insertR2", {2055, 425, 44, 49}}};
    // Channel 1's face controls; channel 2's twins sit 241 pixels lower.
    const std::vector<Placement> faces{
        {"preamp", {351, 170, 89, 84}},         {"buzz", {489, 169, 87, 83}},
        {"punch", {625, 169, 87, 83}},          {"crunch", {762, 169, 87, 83}},
        {"drive", {898, 169, 85, 83}},          {"low", {1029, 169, 90, 83}},
        {"high", {1163, 169, 93, 83}},          {"level", {1292, 169, 101, 83}},
        {"mix", {1428, 169, 101, 83}},          {"phase", {1436, 108, 47, 28}},
        {"bypass", {1854, 174, 81, 59}},        {"lead", {221, 137, 68, 44}},
        {"normal", {221, 186, 68, 34}},         {"bass", {221, 227, 68, 44}},
        {"sideSelector", {253, 152, 21, 101}},  {"cover", {253, 152, 21, 101}},
        {"presenceDrive", {300, 178, 89, 88}},  {"amplifierDrive", {433, 178, 89, 88}},
        {"midBoostI", {575, 176, 28, 65}},      {"midBoostII", {610, 176, 28, 65}},
        {"lowDrive", {644, 176, 28, 65}},       {"cleanAmp", {679, 176, 28, 65}},
        {"brightSwitch", {713, 176, 28, 65}},   {"vintageTube", {747, 176, 28, 65}},
        {"speakerEdge", {782, 176, 28, 65}},    {"closeMiking", {816, 176, 28, 65}},
        {"highOstrine", {1257, 178, 87, 88}},   {"output", {1374, 178, 87, 88}},
        {"mixOstrine", {1487, 178, 87, 88}},    {"phaseOstrine", {1491, 124, 51, 30}},
        {"bypassOstrine", {1714, 216, 72, 74}}, {"light", {1821, 147, 31, 30}}};

    EditorHarness harness;
    harness.open();
    // The frame lays the editor out 12 pixels shorter; nothing moves.
    for (const auto height : {574, 562})
    {
        harness.editor->setSize(2100, height);
        for (const auto& placement : rack)
            EXPECT_EQ(harness.child(placement.name).getBounds(), placement.bounds) << placement.name;
        for (const auto& placement : faces)
        {
            EXPECT_EQ(harness.child(placement.name + "1").getBounds(), placement.bounds) << placement.name;
            // For example, preamp2 is expected at {351, 411, 89, 84}.
            EXPECT_EQ(harness.child(placement.name + "2").getBounds(), placement.bounds.translated(0, 241))
                << placement.name;
        }
    }
    // 11 rack entries plus 2 × 32 face entries come to 75, so the tables cover every child exactly
    // once.
    EXPECT_EQ(rack.size() + 2 * faces.size(), editorChildNames.size());
}

namespace
{
// Whether the editor's painting shows the picture with its top-left corner at the given
// point, checked on every third row and column.
bool shows(const juce::Image& painted, const juce::Image& expected, juce::Point<int> at, int bottomLimit)
{
    const juce::Image::BitmapData paintedPixels(painted, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData expectedPixels(expected, juce::Image::BitmapData::readOnly);
    // Starting at max(0, -at.y) skips the picture's rows that would land above the painted image.
    // Stopping at bottomLimit skips the rows below it: at height 562, a top of -1 starts at row 1,
    // and a face at y 323 that is 241 rows high stops before row 564.
    for (int y = std::max(0, -at.y); y < expected.getHeight() && at.y + y < bottomLimit; y += 3)
        for (int x = 0; x < expected.getWidth(); x += 3)
            if (paintedPixels.getPixelColour(at.x + x, at.y + y).getARGB() !=
                expectedPixels.getPixelColour(x, y).getARGB())
                return false;
    return true;
}
} // namespace

// A channel's amp value picks its face, 1 for Ostrine and 0 for KRX1. In mono-to-mono the second
// channel has no face.
TEST(PluginEditorPainting, DrawsTheRackAndTheFaceOfEachChannelsUnit)
{
    const FacePictures faces;
    const auto& background = faces.background;
    const auto& [krx1, krx2] = faces.krx;
    const auto& [ostrine1, ostrine2] = faces.ostrine;

    struct Case
    {
        EditorHarness::Layout layout;
        float amp1, amp2;
        const juce::Image* channel1;
        const juce::Image* channel2; // null: the rack shows through
    };
    const std::vector<Case> cases{
        {EditorHarness::Layout::stereoToStereo, 1, 0, &ostrine1, &krx2},
        {EditorHarness::Layout::stereoToStereo, 0, 1, &krx1, &ostrine2},
        {EditorHarness::Layout::stereoToStereo, 0, 0, &krx1, &krx2},
        {EditorHarness::Layout::monoToStereo, 1, 1, &ostrine1, &ostrine2},
        {EditorHarness::Layout::monoToMono, 0, 0, &krx1, nullptr},
        {EditorHarness::Layout::monoToMono, 1, 1, &ostrine1, nullptr},
    };

    for (const auto& c : cases)
    {
        EditorHarness harness(c.layout);
        harness.openWithUnits(c.amp1, c.amp2);

        for (const auto height : {574, 562})
        {
            harness.editor->setSize(2100, height);
            const auto painted = harness.paintBackground();
            const auto trace = "amp " + std::to_string(c.amp1) + "/" + std::to_string(c.amp2) + ", height " +
                               std::to_string(height);
            // The background sits centred; the faces keep their places whatever the height.
            const auto top = (height - 564) / 2;
            // Only the background's top 75 rows, the rack strip above the faces, are compared at
            // their centred offset.
            EXPECT_TRUE(shows(painted, background.getClippedImage({0, 0, 2100, 75}), {0, top}, height))
                << trace;
            EXPECT_TRUE(shows(painted, *c.channel1, {53, 82}, height)) << trace;
            // With no face, the expected picture is the part of the background that lands at (53,
            // 323): background row 323 - top, that is row 318 at height 574 and row 324 at 562.
            const auto channel2 =
                c.channel2 != nullptr ? *c.channel2 : background.getClippedImage({53, 323 - top, 1995, 241});
            EXPECT_TRUE(shows(painted, channel2, {53, 323}, height)) << trace;
        }
    }
}
