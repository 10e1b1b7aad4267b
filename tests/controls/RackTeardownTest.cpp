#include "ControlTestSupport.h"
#include "RackBypass.h"
#include "RackIn.h"
#include "RackLInsert1.h"
#include "RackLInsert2.h"
#include "RackLRMS.h"
#include "RackLink.h"
#include "RackOut.h"
#include "RackRInsert1.h"
#include "RackRInsert2.h"

#include <gtest/gtest.h>

namespace
{
// Every rack control, as the editor holds them.
struct RackControls final : juce::Component
{
    explicit RackControls(ControlFixture& f)
        : lrms(f.tree(), "midSide", *f.processor), link(f.tree(), "ampLink", *f.processor),
          bypass(f.tree(), "bypass", *f.processor), lInsert1(*f.processor), rInsert1(*f.processor),
          lInsert2(*f.processor), rInsert2(*f.processor), in(f.tree(), "input", *f.processor),
          out(f.tree(), "output", *f.processor)
    {
        for (auto* c : std::initializer_list<juce::Component*>{&lrms, &link, &bypass, &lInsert1, &rInsert1,
                                                               &lInsert2, &rInsert2, &in, &out})
        {
            c->setSize(60, 50);
            addAndMakeVisible(c);
        }
        setSize(60, 50);
    }

    RackLRMS lrms;
    RackLink link;
    RackBypass bypass;
    RackLInsert1 lInsert1;
    RackRInsert1 rInsert1;
    RackLInsert2 lInsert2;
    RackRInsert2 rInsert2;
    RackIn in;
    RackOut out;
};
} // namespace

TEST(RackTeardown, ControlsGoWhileAThreadAutomatesTheirParameters)
{
    ControlFixture fixture;
    const ParameterAutomation automation(fixture.tree(),
                                         {"input", "output", "midSide", "ampLink", "bypass", "amp1", "amp2"});

    for (int round = 0; round < 20; ++round)
    {
        auto controls = std::make_unique<RackControls>(fixture);
        // A few turns of the message loop, and until the knob has followed the thread once,
        // however long a busy machine holds either thread back.
        const auto initialGain = controls->in.getValue();
        for (int pump = 0; pump < 3 + round % 4; ++pump)
        {
            dispatchMessagesFor(2);
            paintedImage(*controls);
        }
        const auto followed = dispatchMessagesUntil(
            [&]
            {
                paintedImage(*controls);
                return controls->in.getValue() != initialGain;
            });
        // The thread keeps posting updates to the attachments while the controls go.
        controls.reset();
        dispatchMessagesFor(3);
        EXPECT_TRUE(followed) << "the knob followed the automation in round " << round;
    }
    EXPECT_GT(automation.changesMade(), 0);
}
