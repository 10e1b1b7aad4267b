#include "ControlTestSupport.h"
#include "KRX1OstrineFaceCases.h"
#include "OstrineKnobSelector.h"
#include "OstrineLight.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Both faces' controls of both channels, children of one component as in the editor.
struct FaceControls final : juce::Component
{
    FaceControls(juce::AudioProcessorValueTreeState& tree, juce::ActionListener& listener)
    {
        for (const auto& c : faceKnobs())
        {
            knobs.push_back(c.make(tree, c.parameterID, listener));
            knobIDs.push_back(c.parameterID);
        }
        for (const auto* id : {"sideSelector1", "sideSelector2"})
        {
            knobs.push_back(std::make_unique<OstrineKnobSelector>(tree, id, listener));
            knobIDs.push_back(id);
        }
        for (const auto& c : faceSwitches())
        {
            switches.push_back(c.make(tree, c.parameterID, listener));
            switchIDs.push_back(c.parameterID);
        }
        lights.resize(2);
        for (auto& light : lights)
            light = std::make_unique<OstrineLight>();

        for (auto* c : children())
        {
            c->setSize(90, 90);
            addAndMakeVisible(c);
        }
        setSize(90, 90);
    }

    std::vector<juce::Component*> children()
    {
        std::vector<juce::Component*> all;
        for (auto& k : knobs)
            all.push_back(k.get());
        for (auto& s : switches)
            all.push_back(s.get());
        for (auto& l : lights)
            all.push_back(l.get());
        return all;
    }

    std::vector<std::unique_ptr<QVSliderWidget>> knobs;
    std::vector<std::unique_ptr<PictureSwitch>> switches;
    std::vector<std::unique_ptr<OstrineLight>> lights;
    std::vector<juce::String> knobIDs, switchIDs;

    // Expects every control to show its parameter's current value.
    void expectShowingTheParameters(ControlFixture& f) const
    {
        for (size_t i = 0; i < knobs.size(); ++i)
            EXPECT_NEAR(knobs[i]->valueToProportionOfLength(knobs[i]->getValue()),
                        f.parameter(knobIDs[i]).getValue(), 1.0e-6)
                << knobIDs[i];
        for (size_t i = 0; i < switches.size(); ++i)
            EXPECT_EQ(switches[i]->getToggleState(), f.parameter(switchIDs[i]).getValue() >= 0.5f)
                << switchIDs[i];
    }
};

std::vector<juce::String> faceParameterIDs()
{
    std::vector<juce::String> ids{"sideSelector1", "sideSelector2"};
    for (const auto& c : faceKnobs())
        ids.push_back(c.parameterID);
    for (const auto& c : faceSwitches())
        ids.push_back(c.parameterID);
    return ids;
}
} // namespace

TEST(KRX1OstrineTeardown, ControlsGoWhileAThreadAutomatesTheirParameters)
{
    ControlFixture fixture;
    {
        const ParameterAutomation automation(fixture.tree(), faceParameterIDs());
        for (int round = 0; round < 20; ++round)
        {
            auto controls = std::make_unique<FaceControls>(fixture.tree(), *fixture.processor);
            std::vector<double> initial;
            for (auto& knob : controls->knobs)
                initial.push_back(knob->getValue());
            const auto followed = dispatchMessagesUntil(
                [&]
                {
                    paintedImage(*controls);
                    for (size_t i = 0; i < initial.size(); ++i)
                        if (controls->knobs[i]->getValue() != initial[i])
                            return true;
                    return false;
                });
            dispatchMessagesFor(round % 4);
            // The thread keeps posting updates to the attachments while the controls go.
            controls.reset();
            dispatchMessagesFor(3);
            EXPECT_TRUE(followed) << "the knobs followed the automation in round " << round;
        }
        EXPECT_GT(automation.changesMade(), 0);
    }

    // Automation that went on while no control existed reaches the next ones.
    dispatchMessagesFor(10);
    const FaceControls next(fixture.tree(), *fixture.processor);
    next.expectShowingTheParameters(fixture);
}

// Every control of the faces posts its help texts through its own broadcaster: the texts of
// controls that go while their texts wait go with them, and the same controls that stay
// deliver theirs, in order. (Whether a control took the listener off its list first changes
// nothing here: JUCE delivers no message of a broadcaster that is gone.)
TEST(KRX1OstrineTeardown, AHelpTextStillQueuedWhenItsControlGoesIsDropped)
{
    ControlFixture fixture;
    auto going = std::make_unique<FaceControls>(fixture.tree(), fixture.helpTexts);
    FaceControls staying(fixture.tree(), fixture.helpTexts);
    const auto goingControls = going->children();
    const auto stayingControls = staying.children();
    ASSERT_EQ(goingControls.size(), stayingControls.size());

    std::vector<juce::String> expected;
    for (size_t i = 0; i < goingControls.size(); ++i)
        for (auto* control : {goingControls[i], stayingControls[i]})
        {
            control->mouseEnter(hoverEvent(*control, {1, 1}));
            control->mouseExit(hoverEvent(*control, {1, 1}));
            // The lights have no help text to send.
            if (control == stayingControls[i] && dynamic_cast<juce::ActionBroadcaster*>(control) != nullptr)
                expected.insert(expected.end(), {control->getHelpText(), ""});
        }
    going.reset();
    EXPECT_EQ(expected.size(), 2 * (staying.knobs.size() + staying.switches.size()));
    EXPECT_EQ(fixture.helpTexts.delivered(), expected);
}

TEST(KRX1OstrineTeardown, ClosingChangesNoParameterAndTheNextControlsShowIt)
{
    ControlFixture fixture;
    const auto ids = faceParameterIDs();
    std::vector<float> values;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        auto& parameter = fixture.parameter(ids[i]);
        // Each at one end of its range, where a control has nothing to round.
        parameter.setValueNotifyingHost(
            parameter.convertTo0to1(parameter.convertFrom0to1(i % 2 == 0 ? 0.0f : 1.0f)));
        values.push_back(parameter.getValue());
    }

    auto controls = std::make_unique<FaceControls>(fixture.tree(), fixture.helpTexts);
    paintedImage(*controls);
    controls.reset();
    dispatchMessagesFor(5);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(fixture.parameter(ids[i]).getValue(), values[i]) << ids[i];

    FaceControls(fixture.tree(), fixture.helpTexts).expectShowingTheParameters(fixture);
}
