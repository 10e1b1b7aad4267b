/*
 * Tests the three picture switches from one table. Each switch must paint its strip's top frame
 * while its parameter is off and the bottom frame while it is on. Each embedded strip must hold
 * two frames of the switch's size. A click must flip the parameter, and the host's bypass must
 * reach the bypass switch. The help texts are checked too, including the mid/side switch's text,
 * which follows its parameter without sending anything until hovered.
 */
#include "ControlTestSupport.h"
#include "RackBypass.h"
#include "RackLRMS.h"
#include "RackLink.h"

#include <BinaryData.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct SwitchCase
{
    const char* name;
    const char* parameterID;
    const char* strip;
    int width, height;
    std::function<std::unique_ptr<PictureSwitch>(juce::AudioProcessorValueTreeState&, juce::ActionListener&)>
        make;
};

const SwitchCase switches[]{
    {"RackBypass", "bypass", BinaryData::Byp_strip_png, 133, 62,
     [](auto& tree, auto& listener) { return std::make_unique<RackBypass>(tree, "bypass", listener); }},
    {"RackLink", "ampLink", BinaryData::Link_strip_png, 133, 62,
     [](auto& tree, auto& listener) { return std::make_unique<RackLink>(tree, "ampLink", listener); }},
    {"RackLRMS", "midSide", BinaryData::LRMS_strip_png, 293, 54,
     [](auto& tree, auto& listener) { return std::make_unique<RackLRMS>(tree, "midSide", listener); }},
};

class RackSwitches : public ::testing::Test, protected ControlFixture
{
};
} // namespace

TEST_F(RackSwitches, TopFrameWhileOffBottomFrameWhileOn)
{
    for (const auto& c : switches)
    {
        // An odd height: the last row of the strip is never shown.
        const QVImageStore::Substitution coded(c.strip, frameCoding::strip(c.width, c.height, true));
        automate(c.parameterID, 0.0f);
        // The switch is built with the parameter already off, so the first paint checks its
        // starting frame.
        auto toggle = c.make(tree(), helpTexts);
        toggle->setSize(c.width, c.height);

        EXPECT_EQ(frameCoding::frameShown(paintedImage(*toggle)), 0) << c.name;
        automate(c.parameterID, 1.0f);
        // Automation moves the switch itself, not only its picture.
        EXPECT_TRUE(toggle->getToggleState()) << c.name;
        EXPECT_EQ(frameCoding::frameShown(paintedImage(*toggle)), 1) << c.name;
        automate(c.parameterID, 0.0f);
        EXPECT_EQ(frameCoding::frameShown(paintedImage(*toggle)), 0) << c.name;
    }
}

TEST_F(RackSwitches, RealStripsHoldTwoFramesOfTheSwitchSize)
{
    const int sizes[] = {BinaryData::Byp_strip_pngSize, BinaryData::Link_strip_pngSize,
                         BinaryData::LRMS_strip_pngSize};
    // sizes lines up with switches by index.
    for (size_t i = 0; i < std::size(switches); ++i)
    {
        const auto strip = EmbeddedImage{switches[i].strip, sizes[i]}.decode();
        EXPECT_EQ(strip.getWidth(), switches[i].width) << switches[i].name;
        // Integer division drops an odd strip's last row, matching what the switch shows.
        EXPECT_EQ(strip.getHeight() / 2, switches[i].height) << switches[i].name;
    }
}

TEST_F(RackSwitches, ClickSetsTheParameter)
{
    for (const auto& c : switches)
    {
        auto toggle = c.make(tree(), helpTexts);
        const auto before = parameter(c.parameterID).getValue();
        // The click takes effect through the message loop, so messages are pumped before the
        // parameter is read.
        toggle->triggerClick();
        dispatchMessagesFor(20);
        // Whatever the starting value, one click must give its opposite.
        EXPECT_EQ(parameter(c.parameterID).getValue(), 1.0f - before) << c.name;
    }
}

TEST_F(RackSwitches, HostBypassMovesTheBypassSwitch)
{
    RackBypass bypass(tree(), "bypass", helpTexts);
    processor->getBypassParameter()->setValueNotifyingHost(1.0f);
    // The switch is read only after the message loop has run.
    dispatchMessagesFor(20);
    EXPECT_TRUE(bypass.getToggleState());
}

TEST_F(RackSwitches, HelpTexts)
{
    // Each switch is built as a temporary only to read its text.
    EXPECT_EQ(RackBypass(tree(), "bypass", helpTexts).getHelpText(), "Bypass");
    EXPECT_EQ(RackLink(tree(), "ampLink", helpTexts).getHelpText(), "Link Parameters");
    EXPECT_EQ(RackLRMS(tree(), "midSide", helpTexts).getHelpText(), "Left/Right Processing");
    automate("midSide", 1.0f);
    // A switch built while midSide is 1 starts with the mid/side text.
    EXPECT_EQ(RackLRMS(tree(), "midSide", helpTexts).getHelpText(), "Mid/Side Processing");
    EXPECT_TRUE(helpTexts.delivered().empty()) << "building sends nothing";
}

TEST_F(RackSwitches, MidSideTextFollowsChangesWithoutSendingWhileNotHovered)
{
    RackLRMS lrms(tree(), "midSide", helpTexts);
    // The text must follow the parameter whether the switch is visible or hidden.
    for (const bool visible : {true, false})
    {
        lrms.setVisible(visible);
        automate("midSide", 1.0f);
        EXPECT_EQ(lrms.getHelpText(), "Mid/Side Processing");
        automate("midSide", 0.0f);
        EXPECT_EQ(lrms.getHelpText(), "Left/Right Processing");
    }
    EXPECT_TRUE(helpTexts.delivered().empty());

    automate("midSide", 1.0f);
    // Entering sends the text that is current, even though none of its changes were sent.
    lrms.mouseEnter(hoverEvent(lrms, {1, 1}));
    EXPECT_EQ(helpTexts.delivered(), (std::vector<juce::String>{"Mid/Side Processing"}));
}
