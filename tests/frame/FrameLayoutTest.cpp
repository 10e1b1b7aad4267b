/*
 * Checks the frame's geometry, child order, visibility and band colours at the base size of 2100
 * by 660. Most tests open the editor through the fixture and read bounds from the frame that
 * getFrame returns. The marking test instead builds QVAudioProcessorEditor around MarkingEditor,
 * to see children moved into the bands by component ID. namesOf lists child names in child-index
 * order, so comparing its result also checks order. Update visibility is driven by writing
 * processor->updateStatus and calling settle so the change is delivered.
 */
#include "FrameFixture.h"

#include <algorithm>

namespace
{
using Bounds = juce::Rectangle<int>;

// A rack editor that hands children to the header and the footer by their component ID.
class MarkingEditor : public TestRackEditor
{
public:
    // Adds six children, each named after its ID, with plain and marked ones interleaved and two
    // sharing the header ID, so the test can check both order and duplicates.
    explicit MarkingEditor(juce::AudioProcessor& processor) : TestRackEditor(processor)
    {
        for (const auto* id : {"plain 1", "HEADERID", "HEADERID", "plain 2", "FOOTERID", "plain 3"})
        {
            // The vector owns each child; the editor only refers to it, so ownership stays here
            // while the component tree holds the pointer.
            auto& child = children.emplace_back(std::make_unique<juce::Component>(id));
            child->setComponentID(id);
            addAndMakeVisible(*child);
        }
    }
    std::vector<std::unique_ptr<juce::Component>> children;
};

// Names come back in child-index order, back to front, so an equality check also tests their
// order.
juce::StringArray namesOf(const juce::Component& parent)
{
    juce::StringArray names;
    for (const auto* child : parent.getChildren())
        names.add(child->getName());
    return names;
}
} // namespace

TEST_F(FrameTest, BandsAndMenuAtTheBaseSize)
{
    // The bands stack without gaps: header 0 to 59, editor 59 to 621 (59 + 562), footer 621 to 660
    // (621 + 39). Both modals cover the whole 660-high frame.
    auto& bands = openEditor().getFrame();
    EXPECT_EQ(bands.header.getBounds(), Bounds(0, 0, 2100, 59));
    EXPECT_EQ(bands.getPluginEditor()->getBounds(), Bounds(0, 59, 2100, 562));
    EXPECT_EQ(bands.footer.getBounds(), Bounds(0, 621, 2100, 39));
    EXPECT_EQ(bands.menu->getBounds(), Bounds(0, 45, 367, 300));
    EXPECT_EQ(bands.aboutModal->getBounds(), Bounds(0, 0, 2100, 660));
    EXPECT_EQ(bands.updateModal->getBounds(), Bounds(0, 0, 2100, 660));
}

TEST_F(FrameTest, ChildrenStackFooterEditorMenuHeaderAboutNotice)
{
    auto& bands = openEditor().getFrame();
    // Later entries sit in front: the footer is at the back and the update notice is frontmost.
    const std::vector<const juce::Component*> expected{&bands.footer,          bands.getPluginEditor(),
                                                       bands.menu.get(),       &bands.header,
                                                       bands.aboutModal.get(), bands.updateModal.get()};
    ASSERT_EQ(bands.getNumChildComponents(), static_cast<int>(expected.size()));
    for (size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(bands.getChildComponent(static_cast<int>(index)), expected[index]) << index;
    // All three overlays are already children but start hidden.
    EXPECT_FALSE(bands.menu->isVisible());
    EXPECT_FALSE(bands.aboutModal->isVisible());
    EXPECT_FALSE(bands.updateModal->isVisible());
}

TEST_F(FrameTest, MarkedChildrenMoveToTheHeaderAndTheFooterInOrder)
{
    // Built directly rather than through openEditor, so the frame wraps MarkingEditor instead of
    // the fixture's editor.
    editor =
        std::make_unique<QVAudioProcessorEditor>(*processor, std::make_unique<MarkingEditor>(*processor));
    auto& bands = frame();
    // Only unmarked children stay in the editor, in their original relative order.
    EXPECT_EQ(namesOf(*bands.getPluginEditor()), juce::StringArray("plain 1", "plain 2", "plain 3"));

    // In the header the slot starts at the preset panel's right edge, 843 + 415 = 1258, and runs
    // to the frame's width, 1258 + 842 = 2100.
    const auto headerNames = namesOf(bands.header);
    // Counting, not just containment, catches one of the two same-ID children being dropped.
    EXPECT_EQ(std::count(headerNames.begin(), headerNames.end(), juce::String("HEADERID")), 2);
    EXPECT_TRUE(namesOf(bands.footer).contains("FOOTERID"));

    // The header gives them the band right of the preset bar, the footer the room left of its logo.
    for (const auto* child : bands.header.getChildren())
        if (child->getComponentID() == QVHeader::childId)
            EXPECT_EQ(child->getBounds(), Bounds(1258, 0, 842, 59));
    // The footer slot ends where the footer logo begins: 525 + 1473 = 1998.
    for (const auto* child : bands.footer.getChildren())
        if (child->getComponentID() == QVFooter::childId)
            EXPECT_EQ(child->getBounds(), Bounds(525, 0, 1473, 39));
}

TEST_F(FrameTest, HeaderFooterAndPresetBarLayouts)
{
    auto& bands = openEditor().getFrame();
    auto& header = bands.header;
    EXPECT_EQ(header.presetPanel->getBounds(), Bounds(843, 9, 415, 41));
    EXPECT_EQ(header.logo->getBounds(), Bounds(19, 11, 180, 45));
    EXPECT_FALSE(header.updateNotificationButton->isVisible());

    EXPECT_EQ(bands.footer.footerLogo->getBounds(), Bounds(1998, 2, 78, 35));
    EXPECT_EQ(bands.footer.footerStatusLabel->getBounds(), Bounds(24, 2, 1974, 35));
    EXPECT_FLOAT_EQ(bands.footer.footerStatusLabel->getFont().getHeight(), 22.454544f);

    // Inside the 415 by 41 bar, the heart sits at the left and the arrows are stacked in a 53-wide
    // strip at the right edge (362 + 53 = 415). The name fills the space between them, 62 to 353.
    auto& bar = *header.presetPanel;
    EXPECT_EQ(bar.favouriteButton.getBounds(), Bounds(9, 9, 35, 23));
    EXPECT_EQ(bar.arrowUp.getBounds(), Bounds(362, 0, 53, 19));
    EXPECT_EQ(bar.arrowDown.getBounds(), Bounds(362, 23, 53, 18));
    EXPECT_EQ(bar.presetLabel.getBounds(), Bounds(62, 0, 291, 41));
    EXPECT_FLOAT_EQ(bar.presetLabel.getFont().getHeight(), 41.0f * 0.625f);

    // A bar narrower than its two strips leaves the name no room.
    bar.setSize(90, 41);
    // At width 90 the strips take all the room, and the name's width comes out as zero rather than
    // negative.
    EXPECT_EQ(bar.presetLabel.getWidth(), 0);
}

TEST_F(FrameTest, UpdateIconShowsRightOfTheLogoOnlyWhileAnotherVersionIsPublished)
{
    auto& header = openEditor().getFrame().header;
    // Status 2 shows the icon, while 1 and 0 hide it. The second 2 checks that the icon comes back
    // after being hidden, and the logo and preset panel never move either way.
    for (const auto& [status, shown] :
         std::vector<std::pair<juce::var, bool>>{{2, true}, {1, false}, {2, true}, {0, false}})
    {
        processor->updateStatus = status;
        // Status changes reach the header through the message queue, so messages are dispatched
        // before each check.
        settle();
        EXPECT_EQ(header.updateNotificationButton->isVisible(), shown) << static_cast<int>(status);
        if (shown)
            EXPECT_EQ(header.updateNotificationButton->getBounds(), Bounds(211, 7, 31, 41));
        EXPECT_EQ(header.logo->getBounds(), Bounds(19, 11, 180, 45));
        EXPECT_EQ(header.presetPanel->getBounds(), Bounds(843, 9, 415, 41));
    }
}

TEST_F(FrameTest, FrameBandsAreDrawnInTheirColours)
{
    auto& bands = openEditor().getFrame();
    // Samples one pixel per band; the middle one must be exactly the test editor's colour, so
    // nothing covers the editor at that point.
    const auto picture = snapshot(bands);
    ASSERT_EQ(picture.getWidth(), 2100);
    EXPECT_EQ(picture.getPixelAt(600, 30).getARGB(), 0xff222222u); // header, between logo and bar
    EXPECT_EQ(picture.getPixelAt(1050, 300).getARGB(), TestRackEditor::colour.getARGB());
    EXPECT_EQ(picture.getPixelAt(1000, 640).getARGB(), 0xff222222u); // footer
}
