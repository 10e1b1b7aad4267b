#pragma once

#include "GainReadout.h"
#include "KRX1Buzz.h"
#include "KRX1Crunch.h"
#include "KRX1Drive.h"
#include "KRX1High.h"
#include "KRX1Level.h"
#include "KRX1Low.h"
#include "KRX1Mix.h"
#include "KRX1Phase.h"
#include "KRX1Pre.h"
#include "KRX1Punch.h"
#include "KRX1Toggle.h"
#include "OstrineKnob1.h"
#include "OstrineKnob2.h"
#include "OstrineKnobSelector.h"
#include "OstrineLight.h"
#include "OstrinePhase.h"
#include "OstrineSwitch1.h"
#include "OstrineSwitch2.h"
#include "OstrineSwitch3.h"
#include "OstrineSwitch4.h"
#include "OstrineSwitch5.h"
#include "OstrineSwitch6.h"
#include "OstrineSwitch7.h"
#include "OstrineSwitch8.h"
#include "OstrineToggle.h"
#include "PluginProcessor.h"
#include "RackBypass.h"
#include "RackIn.h"
#include "RackLInsert1.h"
#include "RackLInsert2.h"
#include "RackLRMS.h"
#include "RackLink.h"
#include "RackOut.h"
#include "RackRInsert1.h"
#include "RackRInsert2.h"
#include "SelectorButton.h"
#include "labelLookAndFeel.h"

#include <vector>

// The rack: two channel strips, each showing the face of the unit it runs, between the
// rack's gain knobs, switches and unit inserts. While linking applies it copies the user's own
// edits of a channel's control to the other channel, and channel 1's settings of the common unit
// onto channel 2 when the user links them (the link switch, or a unit choice that makes both
// channels run one unit); it copies what the parameters hold, into the other channel's
// parameters, whose controls follow. Automation, presets and restored states are never copied: the
// processor keeps each channel's own values, window open or closed. Under the gain knobs it
// shows the gain while it changes.
class PluginEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    static constexpr int editorWidth = 2100;
    static constexpr int editorHeight = 574;
    static constexpr int channelOffset = 241;
    static constexpr int pollMilliseconds = 83;

    explicit PluginEditor(PluginProcessor& processor);
    ~PluginEditor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    // Shows the face of the unit each channel runs (channel 2 only with two outputs) and
    // the rack switches and inserts that the channel layout gives a meaning.
    void updateVisibility();

    // Copies channel 1's settings of the common unit onto channel 2, while linking applies.
    void resetChannel2();

    // The 83 ms poll: follows the channel counts and the units, and brings the gain read-outs
    // what the host's threads changed.
    void timerCallback() override;

private:
    // The channel-1 and channel-2 controls of one setting, and the parameters they are
    // attached to.
    template <typename Control> struct ChannelPair
    {
        // The controls of the setting whose parameter IDs are the stem and a channel digit.
        ChannelPair(Control& control1, Control& control2, const juce::AudioProcessorValueTreeState& tree,
                    const juce::String& stem)
            : channel1(control1), channel2(control2), parameter1(*tree.getParameter(stem + "1")),
              parameter2(*tree.getParameter(stem + "2"))
        {
        }

        Control& channel1;
        Control& channel2;
        juce::RangedAudioParameter& parameter1;
        juce::RangedAudioParameter& parameter2;
    };
    using KnobPair = ChannelPair<QVSliderWidget>;
    using SwitchPair = ChannelPair<QVButtonWidget>;

    // One unit's controls in the order they are shown and copied: knobs, switches, then
    // the knobs copied last (the Ostrine tone selector).
    struct UnitControls
    {
        std::vector<KnobPair> knobs;
        std::vector<SwitchPair> switches;
        std::vector<KnobPair> lastKnobs;

        void setChannelVisible(int channel, bool shouldBeVisible) const;
        void copyChannel1ToChannel2() const;
    };

    bool isLinkAvailable() const;
    bool linkParameterOn() const;
    int unitOfChannel(int channel) const;

    void installLinkHooks(const UnitControls& unit);
    bool linkCopies(bool userEdit) const;
    void linkCopy(bool userEdit, const juce::RangedAudioParameter& edited,
                  juce::RangedAudioParameter& twin) const;
    static void showUnitState(PictureSwitch& footswitch);
    static void showOstrineLight(const juce::Button& footswitch, juce::Component& light);
    void installSelectorZone(SelectorButton& zone, juce::Slider& selector, double value);

    PluginProcessor& audioProcessor;
    juce::AudioProcessorValueTreeState& parameters;
    // Read on every poll, paint and linked move: looked up once.
    const std::atomic<float>& amp1Value;
    const std::atomic<float>& amp2Value;
    const std::atomic<float>& linkValue;

    juce::Image backgroundImage;
    juce::Image krxFace1Image;
    juce::Image krxFace2Image;
    juce::Image ostrineFace1Image;
    juce::Image ostrineFace2Image;

    RackLRMS lrmsSwitch;
    RackLink linkSwitch;
    RackBypass bypassSwitch;
    RackLInsert1 leftInsert1;
    RackRInsert1 rightInsert1;
    RackLInsert2 leftInsert2;
    RackRInsert2 rightInsert2;

    int cachedNumInputs = 2;
    int cachedNumOutputs = 2;
    int cachedAmp1 = 0;
    int cachedAmp2 = 0;

    KRX1Buzz buzz1, buzz2;
    KRX1Crunch crunch1, crunch2;
    KRX1Drive drive1, drive2;
    KRX1High high1, high2;
    KRX1Level level1, level2;
    KRX1Low low1, low2;
    KRX1Mix mix1, mix2;
    KRX1Pre preamp1, preamp2;
    KRX1Punch punch1, punch2;
    KRX1Phase phase1, phase2;
    KRX1Toggle bypass1, bypass2;

    OstrineKnob1 presenceDrive1, presenceDrive2, amplifierDrive1, amplifierDrive2;
    OstrineKnob2 highOstrine1, highOstrine2, output1, output2, mixOstrine1, mixOstrine2;
    OstrinePhase phaseOstrine1, phaseOstrine2;
    OstrineToggle bypassOstrine1, bypassOstrine2;
    OstrineSwitch1 midBoostI1, midBoostI2;
    OstrineSwitch2 midBoostII1, midBoostII2;
    OstrineSwitch3 lowDrive1, lowDrive2;
    OstrineSwitch4 cleanAmp1, cleanAmp2;
    OstrineSwitch5 brightSwitch1, brightSwitch2;
    OstrineSwitch6 vintageTube1, vintageTube2;
    OstrineSwitch7 speakerEdge1, speakerEdge2;
    OstrineSwitch8 closeMiking1, closeMiking2;

    RackIn inputKnob;
    RackOut outputKnob;
    OstrineKnobSelector sideSelector1, sideSelector2;
    OstrineLight ostrineLight1, ostrineLight2;

    bool linkSyncInProgress = false;

    juce::Label inputValueLabel;
    juce::Label outputValueLabel;
    labelLookAndFeel valueLabelLookAndFeel;

    juce::Component selectorCover1, selectorCover2;
    SelectorButton bassButton1, normalButton1, leadButton1;
    SelectorButton bassButton2, normalButton2, leadButton2;

    const UnitControls krxControls;
    const UnitControls ostrineControls;

    // Declared after the labels, so that the hand-over from the host's threads stops
    // before the labels go.
    GainReadout inputReadout;
    GainReadout outputReadout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PluginEditor)
};
