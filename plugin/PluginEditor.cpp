/*
 * Builds the rack editor and keeps the two channel strips in step with the processor. The
 * constructor attaches each control to its parameter and groups each unit's channel-1 and
 * channel-2 twins into UnitControls. It then wraps their change callbacks, so that a user's edit
 * on one channel is written into the other channel's parameter while linking applies. Which faces
 * and controls show depends on the input and output counts and on the unit each channel runs. An
 * 83 ms timer compares these with cached values, calls updateVisibility only when one changed, and
 * then refreshes the gain read-outs. resetChannel2 copies channel 1 onto channel 2 with
 * linkSyncInProgress set, so linkCopies refuses any copy while it runs.
 */
#include "PluginEditor.h"

#include "BinaryData.h"
#include "QVFrameColours.h"
#include "QVWaitingXEvents.h"
#include "UnitStateText.h"

namespace
{
// These are the unit indices held in the amp1 and amp2 parameters, which unitOfChannel truncates
// to int before comparing. A channel whose value is neither of them shows no face and no unit
// controls.
constexpr int krx1Unit = 0;
constexpr int ostrineUnit = 1;

// The read-out labels are centred horizontally under their gain knob, readoutGap pixels below the
// knob's bottom edge (see placeReadout in resized).
constexpr int readoutWidth = 120;
constexpr int readoutHeight = 45;
constexpr int readoutGap = 15;
constexpr float readoutFontHeight = 30.0f;

// The height equals channelOffset, so channel 2's face, moved down by 241, starts exactly where
// this one ends: y 82 + 241 = 323.
const juce::Rectangle<float> channel1FaceArea{53.0f, 82.0f, 1995.0f, 241.0f};

// Sets a parameter to its twin's value, as one gesture, where the two differ; the control
// attached to it follows at once.
void copyValue(const juce::RangedAudioParameter& from, juce::RangedAudioParameter& to)
{
    // getValue is the normalised 0..1 value, so twins with different ranges would be copied by
    // position, not by real value.
    const auto value = from.getValue();
    // Skipping equal values keeps an unchanged parameter from producing an empty gesture and a
    // host notification.
    if (to.getValue() == value)
        return;
    // The begin/end pair makes the host record the copy as one gesture, the same way as a user
    // edit.
    to.beginChangeGesture();
    to.setValueNotifyingHost(value);
    to.endChangeGesture();
}

// Places a channel-1 control and its channel-2 twin, which sits one face lower.
void placeOnBothChannels(juce::Component& channel1, juce::Component& channel2,
                         juce::Rectangle<int> channel1Bounds)
{
    channel1.setBounds(channel1Bounds);
    // For example, preamp1 at y 170 puts preamp2 at y 411.
    channel2.setBounds(channel1Bounds.translated(0, PluginEditor::channelOffset));
}
} // namespace

void PluginEditor::UnitControls::setChannelVisible(int channel, bool shouldBeVisible) const
{
    // The lambda is generic because knob pairs and switch pairs hold different control types. Any
    // channel value other than 1 is treated as channel 2.
    const auto show = [&](auto& pairs)
    {
        for (const auto& pair : pairs)
            (channel == 1 ? pair.channel1 : pair.channel2).setVisible(shouldBeVisible);
    };
    show(knobs);
    show(switches);
    show(lastKnobs);
}

// From the parameters, which hold what the host last set (a restore on its own thread
// included), not from the controls, which follow them through the message loop.
void PluginEditor::UnitControls::copyChannel1ToChannel2() const
{
    // Each pair is copied from parameter1 to parameter2, and copyValue skips pairs whose values
    // already match, so a repeat copy writes nothing.
    const auto copy = [](const auto& pairs)
    {
        for (const auto& pair : pairs)
            copyValue(pair.parameter1, pair.parameter2);
    };
    copy(knobs);
    copy(switches);
    copy(lastKnobs);
}

// Every parameter ID used here and in ChannelPair must exist, since each lookup is dereferenced
// directly. For example, the stem "buzz" resolves to "buzz1" and "buzz2". krxControls and
// ostrineControls are declared after every control they reference, and the read-outs after their
// labels, so all references are built before they are used.
PluginEditor::PluginEditor(PluginProcessor& p)
    : juce::AudioProcessorEditor(p), audioProcessor(p), parameters(*p.valueTreeState),
      amp1Value(*parameters.getRawParameterValue("amp1")),
      amp2Value(*parameters.getRawParameterValue("amp2")),
      linkValue(*parameters.getRawParameterValue("ampLink")),
      backgroundImage(
          EmbeddedImage{BinaryData::VentrexRack_bg_png, BinaryData::VentrexRack_bg_pngSize}.decode()),
      krxFace1Image(EmbeddedImage{BinaryData::KRX_BG1_png, BinaryData::KRX_BG1_pngSize}.decode()),
      krxFace2Image(EmbeddedImage{BinaryData::KRX_BG2_png, BinaryData::KRX_BG2_pngSize}.decode()),
      ostrineFace1Image(EmbeddedImage{BinaryData::Ostrine_BG1_png, BinaryData::Ostrine_BG1_pngSize}.decode()),
      ostrineFace2Image(EmbeddedImage{BinaryData::Ostrine_BG2_png, BinaryData::Ostrine_BG2_pngSize}.decode()),
      lrmsSwitch(parameters, "midSide", p), linkSwitch(parameters, "ampLink", p),
      bypassSwitch(parameters, "bypass", p), leftInsert1(p), rightInsert1(p), leftInsert2(p), rightInsert2(p),
      buzz1(parameters, "buzz1", p), buzz2(parameters, "buzz2", p), crunch1(parameters, "crunch1", p),
      crunch2(parameters, "crunch2", p), drive1(parameters, "drive1", p), drive2(parameters, "drive2", p),
      high1(parameters, "high1", p), high2(parameters, "high2", p), level1(parameters, "level1", p),
      level2(parameters, "level2", p), low1(parameters, "low1", p), low2(parameters, "low2", p),
      mix1(parameters, "mix1", p), mix2(parameters, "mix2", p), preamp1(parameters, "preamp1", p),
      preamp2(parameters, "preamp2", p), punch1(parameters, "punch1", p), punch2(parameters, "punch2", p),
      phase1(parameters, "phase1", p), phase2(parameters, "phase2", p), bypass1(parameters, "bypass1", p),
      bypass2(parameters, "bypass2", p), presenceDrive1(parameters, "presenceDrive1", p),
      presenceDrive2(parameters, "presenceDrive2", p), amplifierDrive1(parameters, "amplifierDrive1", p),
      amplifierDrive2(parameters, "amplifierDrive2", p), highOstrine1(parameters, "highOstrine1", p),
      highOstrine2(parameters, "highOstrine2", p), output1(parameters, "output1", p),
      output2(parameters, "output2", p), mixOstrine1(parameters, "mixOstrine1", p),
      mixOstrine2(parameters, "mixOstrine2", p), phaseOstrine1(parameters, "phaseOstrine1", p),
      phaseOstrine2(parameters, "phaseOstrine2", p), bypassOstrine1(parameters, "bypassOstrine1", p),
      bypassOstrine2(parameters, "bypassOstrine2", p), midBoostI1(parameters, "midBoostI1", p),
      midBoostI2(parameters, "midBoostI2", p), midBoostII1(parameters, "midBoostII1", p),
      midBoostII2(parameters, "midBoostII2", p), lowDrive1(parameters, "lowDrive1", p),
      lowDrive2(parameters, "lowDrive2", p), cleanAmp1(parameters, "cleanAmp1", p),
      cleanAmp2(parameters, "cleanAmp2", p), brightSwitch1(parameters, "brightSwitch1", p),
      brightSwitch2(parameters, "brightSwitch2", p), vintageTube1(parameters, "vintageTube1", p),
      vintageTube2(parameters, "vintageTube2", p), speakerEdge1(parameters, "speakerEdge1", p),
      speakerEdge2(parameters, "speakerEdge2", p), closeMiking1(parameters, "closeMiking1", p),
      closeMiking2(parameters, "closeMiking2", p), inputKnob(parameters, "input", p),
      outputKnob(parameters, "output", p), sideSelector1(parameters, "sideSelector1", p),
      sideSelector2(parameters, "sideSelector2", p), bassButton1(p), normalButton1(p), leadButton1(p),
      bassButton2(p), normalButton2(p),
      leadButton2(p), krxControls{{{buzz1, buzz2, parameters, "buzz"},
                                   {crunch1, crunch2, parameters, "crunch"},
                                   {drive1, drive2, parameters, "drive"},
                                   {high1, high2, parameters, "high"},
                                   {level1, level2, parameters, "level"},
                                   {low1, low2, parameters, "low"},
                                   {mix1, mix2, parameters, "mix"},
                                   {preamp1, preamp2, parameters, "preamp"},
                                   {punch1, punch2, parameters, "punch"}},
                                  {{phase1, phase2, parameters, "phase"},
                                   {bypass1, bypass2, parameters, "bypass"}},
                                  {}},
      ostrineControls{{{presenceDrive1, presenceDrive2, parameters, "presenceDrive"},
                       {amplifierDrive1, amplifierDrive2, parameters, "amplifierDrive"},
                       {output1, output2, parameters, "output"},
                       {mixOstrine1, mixOstrine2, parameters, "mixOstrine"},
                       {highOstrine1, highOstrine2, parameters, "highOstrine"}},
                      {{phaseOstrine1, phaseOstrine2, parameters, "phaseOstrine"},
                       {bypassOstrine1, bypassOstrine2, parameters, "bypassOstrine"},
                       {midBoostI1, midBoostI2, parameters, "midBoostI"},
                       {midBoostII1, midBoostII2, parameters, "midBoostII"},
                       {lowDrive1, lowDrive2, parameters, "lowDrive"},
                       {cleanAmp1, cleanAmp2, parameters, "cleanAmp"},
                       {brightSwitch1, brightSwitch2, parameters, "brightSwitch"},
                       {vintageTube1, vintageTube2, parameters, "vintageTube"},
                       {speakerEdge1, speakerEdge2, parameters, "speakerEdge"},
                       {closeMiking1, closeMiking2, parameters, "closeMiking"}},
                      {{sideSelector1, sideSelector2, parameters, "sideSelector"}}},
      inputReadout(*parameters.getParameter("input"), inputValueLabel),
      outputReadout(*parameters.getParameter("output"), outputValueLabel)
{
    // These caches are seeded with the current values, so the first timer tick rebuilds visibility
    // only if something changed since construction.
    cachedNumInputs = audioProcessor.getTotalNumInputChannels();
    cachedNumOutputs = audioProcessor.getTotalNumOutputChannels();
    cachedAmp1 = unitOfChannel(1);
    cachedAmp2 = unitOfChannel(2);

    // The selector covers and tone zones are added later (below), which puts them in front of
    // these controls, including the side selectors they overlap.
    for (auto* control : std::initializer_list<juce::Component*>{
             &inputKnob,    &outputKnob,     &lrmsSwitch,      &linkSwitch,      &bypassSwitch,
             &leftInsert1,  &rightInsert1,   &leftInsert2,     &rightInsert2,    &buzz1,
             &crunch1,      &drive1,         &high1,           &level1,          &low1,
             &mix1,         &preamp1,        &punch1,          &phase1,          &bypass1,
             &buzz2,        &crunch2,        &drive2,          &high2,           &level2,
             &low2,         &mix2,           &preamp2,         &punch2,          &phase2,
             &bypass2,      &presenceDrive1, &amplifierDrive1, &output1,         &mixOstrine1,
             &highOstrine1, &phaseOstrine1,  &bypassOstrine1,  &midBoostI1,      &midBoostII1,
             &lowDrive1,    &cleanAmp1,      &brightSwitch1,   &vintageTube1,    &speakerEdge1,
             &closeMiking1, &sideSelector1,  &presenceDrive2,  &amplifierDrive2, &output2,
             &mixOstrine2,  &highOstrine2,   &phaseOstrine2,   &bypassOstrine2,  &midBoostI2,
             &midBoostII2,  &lowDrive2,      &cleanAmp2,       &brightSwitch2,   &vintageTube2,
             &speakerEdge2, &closeMiking2,   &sideSelector2,   &ostrineLight1,   &ostrineLight2})
        addAndMakeVisible(control);

    // The hooks must be installed before followLink runs. followLink captures the footswitch's
    // existing onStateChange; installing the hooks afterwards would overwrite the wrapper.
    installLinkHooks(krxControls);
    installLinkHooks(ostrineControls);
    // The footswitches show their state after linking.
    const auto followLink = [](juce::Button& footswitch, std::function<void()> after)
    {
        // link is captured by value and called unconditionally, so the footswitch must already
        // hold a callback. Calling an empty std::function throws.
        footswitch.onStateChange = [link = footswitch.onStateChange, after = std::move(after)]
        {
            link();
            after();
        };
    };
    // The help text is refreshed from the toggle state after any link copy has run.
    followLink(bypass1, [this] { showUnitState(bypass1); });
    followLink(bypass2, [this] { showUnitState(bypass2); });
    // The Ostrine footswitch also drives its light, which shows only when the footswitch is both
    // visible and on.
    followLink(bypassOstrine1,
               [this]
               {
                   showOstrineLight(bypassOstrine1, ostrineLight1);
                   showUnitState(bypassOstrine1);
               });
    followLink(bypassOstrine2,
               [this]
               {
                   showOstrineLight(bypassOstrine2, ostrineLight2);
                   showUnitState(bypassOstrine2);
               });
    // Only the user's own click links the channels; the switch following "ampLink" from a
    // preset or a restored state leaves both channels as they were stored.
    linkSwitch.onClick = [this]
    {
        // resetChannel2 still returns early unless the link parameter is on and linking is
        // available.
        if (linkSwitch.isBeingEditedByUser())
            resetChannel2();
    };
    // resetChannel2 returns unless both channels now run the same unit, so an insert change that
    // makes them match copies channel 1's settings across.
    for (auto* insert :
         std::initializer_list<UnitInsert*>{&leftInsert1, &rightInsert1, &leftInsert2, &rightInsert2})
        insert->onUnitChanged = [this] { resetChannel2(); };

    for (auto* label : {&inputValueLabel, &outputValueLabel})
    {
        addAndMakeVisible(label);
        // The labels start hidden and are not kept above other children.
        label->setVisible(false);
        label->setAlwaysOnTop(false);
    }

    valueLabelLookAndFeel.setColour(juce::Label::backgroundColourId, QVFrameColours::translucentBand);
    valueLabelLookAndFeel.setColour(juce::Label::textColourId, QVFrameColours::light);
    // A fully transparent outline means no border is drawn around the read-out.
    valueLabelLookAndFeel.setColour(juce::Label::outlineColourId, juce::Colour(0x00000000));

    for (auto* label : {&inputValueLabel, &outputValueLabel})
    {
        // This look-and-feel must be detached again in the destructor.
        label->setLookAndFeel(&valueLabelLookAndFeel);
        label->setFont(valueLabelLookAndFeel.setCustomFontAndSize(readoutFontHeight));
        label->setJustificationType(juce::Justification::centred);
    }

    for (auto* child : std::initializer_list<juce::Component*>{&selectorCover1, &selectorCover2, &bassButton1,
                                                               &normalButton1, &leadButton1, &bassButton2,
                                                               &normalButton2, &leadButton2})
        addAndMakeVisible(child);

    for (auto* zone : {&bassButton1, &bassButton2})
        zone->setHelpText("Tone Selector: Bass");
    for (auto* zone : {&normalButton1, &normalButton2})
        zone->setHelpText("Tone Selector: Normal");
    for (auto* zone : {&leadButton1, &leadButton2})
        zone->setHelpText("Tone Selector: Lead");

    // The values 0, 1 and 2 are the sideSelector positions for bass, normal and lead. Each zone
    // sets its own channel's selector.
    installSelectorZone(bassButton1, sideSelector1, 0.0);
    installSelectorZone(normalButton1, sideSelector1, 1.0);
    installSelectorZone(leadButton1, sideSelector1, 2.0);
    installSelectorZone(bassButton2, sideSelector2, 0.0);
    installSelectorZone(normalButton2, sideSelector2, 1.0);
    installSelectorZone(leadButton2, sideSelector2, 2.0);

    // Visibility is set before the timer starts. setSize comes last, and it triggers resized to
    // place every child.
    updateVisibility();
    startTimer(pollMilliseconds);
    setSize(editorWidth, editorHeight);
}

PluginEditor::~PluginEditor()
{
    // The timer is stopped first, so no poll can run while members are being torn down.
    stopTimer();
    // valueLabelLookAndFeel is declared after the labels, so it is destroyed before them.
    // Detaching it here keeps the labels from holding a pointer to a destroyed look-and-feel.
    inputValueLabel.setLookAndFeel(nullptr);
    outputValueLabel.setLookAndFeel(nullptr);
}

void PluginEditor::installLinkHooks(const UnitControls& unit)
{
    // The lambdas capture each pair by reference into krxControls and ostrineControls. Those are
    // const members, so their vectors never reallocate and the references stay valid for the
    // editor's lifetime.
    const auto hookKnobs = [this](const std::vector<KnobPair>& pairs)
    {
        for (const auto& pair : pairs)
        {
            // Each direction passes the edited side's parameter first, so an edit on channel 2 is
            // copied to channel 1 just as one on channel 1 is copied to channel 2.
            pair.channel1.onValueChange = [this, &pair]
            { linkCopy(pair.channel1.isBeingEditedByUser(), pair.parameter1, pair.parameter2); };
            pair.channel2.onValueChange = [this, &pair]
            { linkCopy(pair.channel2.isBeingEditedByUser(), pair.parameter2, pair.parameter1); };
        }
    };
    hookKnobs(unit.knobs);
    hookKnobs(unit.lastKnobs);

    // onStateChange also fires on hover and press changes. copyValue's equality check makes those
    // extra calls write nothing.
    for (const auto& pair : unit.switches)
    {
        pair.channel1.onStateChange = [this, &pair]
        { linkCopy(pair.channel1.isBeingEditedByUser(), pair.parameter1, pair.parameter2); };
        pair.channel2.onStateChange = [this, &pair]
        { linkCopy(pair.channel2.isBeingEditedByUser(), pair.parameter2, pair.parameter1); };
    }
}

void PluginEditor::installSelectorZone(SelectorButton& zone, juce::Slider& selector, double value)
{
    // The user's edit of the selector, as one gesture, delivered at once: linked, the other
    // channel follows before anything else can run.
    zone.onClick = [&selector, value]
    {
        // Clicking the zone that is already selected sends nothing, so no empty gesture reaches
        // the host.
        if (selector.getValue() == value)
            return;
        // Sync notification runs the selector's onValueChange link hook before setValue returns,
        // all inside the gesture.
        const juce::Slider::ScopedDragNotification gesture(selector);
        selector.setValue(value, juce::sendNotificationSync);
    };
}

int PluginEditor::unitOfChannel(int channel) const
{
    // The float is truncated, so 1.0 gives 1 and 0.9 gives 0.
    return static_cast<int>((channel == 1 ? amp1Value : amp2Value).load());
}

bool PluginEditor::linkParameterOn() const
{
    // Any non-zero value counts as on.
    return linkValue.load() != 0.0f;
}

bool PluginEditor::isLinkAvailable() const
{
    // All three conditions must hold: exactly two outputs, the same unit index on both channels,
    // and a host that is not rendering offline.
    return audioProcessor.getTotalNumOutputChannels() == 2 && unitOfChannel(1) == unitOfChannel(2) &&
           !audioProcessor.isNonRealtime();
}

bool PluginEditor::linkCopies(bool userEdit) const
{
    // userEdit filters out changes that come from automation, presets or restores.
    // linkSyncInProgress filters out changes made by resetChannel2's own copy.
    return userEdit && linkParameterOn() && isLinkAvailable() && !linkSyncInProgress;
}

// The control's attachment has set its parameter before the control's hook runs.
void PluginEditor::linkCopy(bool userEdit, const juce::RangedAudioParameter& edited,
                            juce::RangedAudioParameter& twin) const
{
    if (linkCopies(userEdit))
        copyValue(edited, twin);
}

void PluginEditor::showUnitState(PictureSwitch& footswitch)
{
    footswitch.updateHelpText(unitStateText(footswitch.getToggleState()));
}

void PluginEditor::showOstrineLight(const juce::Button& footswitch, juce::Component& light)
{
    // Checking isVisible keeps the light hidden when its channel shows the other unit, even if
    // that channel's Ostrine footswitch is on.
    light.setVisible(footswitch.isVisible() && footswitch.getToggleState());
}

void PluginEditor::timerCallback()
{
    const auto numInputs = audioProcessor.getTotalNumInputChannels();
    const auto numOutputs = audioProcessor.getTotalNumOutputChannels();
    const auto amp1 = unitOfChannel(1);
    const auto amp2 = unitOfChannel(2);

    // Only a change in one of the four watched values rebuilds the layout and repaints. Otherwise
    // a tick costs only these reads.
    if (numInputs != cachedNumInputs || numOutputs != cachedNumOutputs || amp1 != cachedAmp1 ||
        amp2 != cachedAmp2)
        updateVisibility();

    // The caches are refreshed on every tick, so each change triggers exactly one rebuild.
    cachedNumInputs = numInputs;
    cachedNumOutputs = numOutputs;
    cachedAmp1 = amp1;
    cachedAmp2 = amp2;

    // What the host's threads did to the gains; the read-outs keep no timer of their own.
    inputReadout.update();
    outputReadout.update();
    QVWaitingXEvents::dispatch(); // last: what it delivers may close the window
}

void PluginEditor::updateVisibility()
{
    // Everything is hidden first and then only what applies is shown, so a channel that changes
    // unit never keeps the old unit's controls.
    for (const auto* unit : {&krxControls, &ostrineControls})
        for (const auto channel : {1, 2})
            unit->setChannelVisible(channel, false);

    for (auto* extra : std::initializer_list<juce::Component*>{&bassButton1, &normalButton1, &leadButton1,
                                                               &bassButton2, &normalButton2, &leadButton2})
        extra->setVisible(false);

    const auto numInputs = audioProcessor.getTotalNumInputChannels();
    const auto numOutputs = audioProcessor.getTotalNumOutputChannels();
    const auto amp1 = unitOfChannel(1);
    const auto amp2 = unitOfChannel(2);

    // The mid/side switch hides only for exactly one input; zero or more than two inputs still
    // show it.
    lrmsSwitch.setVisible(numInputs != 1);
    // Channel 2's inserts hide only for exactly one output.
    leftInsert2.setVisible(numOutputs != 1);
    rightInsert2.setVisible(numOutputs != 1);
    linkSwitch.setVisible(isLinkAvailable());

    // Channel 1 shows its unit whatever the output count. The tone-selector zones show only for
    // the Ostrine.
    if (amp1 == ostrineUnit)
    {
        ostrineControls.setChannelVisible(1, true);
        for (auto* zone : {&bassButton1, &normalButton1, &leadButton1})
            zone->setVisible(true);
    }
    else if (amp1 == krx1Unit)
    {
        krxControls.setChannelVisible(1, true);
    }

    // Channel 2 shows only with exactly two outputs, matching paint; with one output or more than
    // two it stays hidden.
    if (numOutputs == 2)
    {
        if (amp2 == krx1Unit)
        {
            krxControls.setChannelVisible(2, true);
        }
        else if (amp2 == ostrineUnit)
        {
            ostrineControls.setChannelVisible(2, true);
            for (auto* zone : {&bassButton2, &normalButton2, &leadButton2})
                zone->setVisible(true);
        }
    }
    // The lights are re-evaluated after the footswitches' visibility changed, since
    // showOstrineLight depends on it.
    showOstrineLight(bypassOstrine1, ostrineLight1);
    showOstrineLight(bypassOstrine2, ostrineLight2);

    // paint draws the faces from the units and the output count, so a change to either needs a
    // repaint.
    repaint();
}

void PluginEditor::resetChannel2()
{
    // Linking applies only to a stereo output running one unit on both channels, and never
    // while the host renders offline.
    if (!linkParameterOn() || !isLinkAvailable())
        return;

    // While this flag is set, linkCopies refuses every copy, so no hook fired by the copies below
    // writes back to channel 1.
    linkSyncInProgress = true;
    const auto unit = unitOfChannel(1);
    // Checking channel 1's unit is enough, because isLinkAvailable has already required both
    // channels to match.
    if (unit == ostrineUnit)
        ostrineControls.copyChannel1ToChannel2();
    else if (unit == krx1Unit)
        krxControls.copyChannel1ToChannel2();
    linkSyncInProgress = false;
}

void PluginEditor::paint(juce::Graphics& g)
{
    const auto& editorLookAndFeel = getLookAndFeel();
    // The background colour comes from the look-and-feel, or black if it sets none.
    g.fillAll(editorLookAndFeel.isColourSpecified(juce::ResizableWindow::backgroundColourId)
                  ? editorLookAndFeel.findColour(juce::ResizableWindow::backgroundColourId)
                  : juce::Colours::black);

    const auto numOutputs = audioProcessor.getTotalNumOutputChannels();
    // doNotResize draws each image at its own pixel size inside the area, with no scaling.
    g.drawImage(backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::doNotResize);

    const auto drawFace =
        [&](int unit, const juce::Image& krxFace, const juce::Image& ostrineFace, juce::Rectangle<float> area)
    {
        if (unit == ostrineUnit)
            g.drawImage(ostrineFace, area, juce::RectanglePlacement::doNotResize);
        else if (unit == krx1Unit)
            g.drawImage(krxFace, area, juce::RectanglePlacement::doNotResize);
    };

    drawFace(unitOfChannel(1), krxFace1Image, ostrineFace1Image, channel1FaceArea);
    // Channel 2's face is drawn only with exactly two outputs, the same rule updateVisibility uses
    // for its controls.
    if (numOutputs == 2)
        drawFace(unitOfChannel(2), krxFace2Image, ostrineFace2Image,
                 channel1FaceArea.translated(0.0f, static_cast<float>(channelOffset)));
}

void PluginEditor::resized()
{
    // All positions are fixed pixel coordinates in the 2100 × 574 editor, and nothing scales with
    // the size.
    bypassSwitch.setBounds(114, 16, 133, 62);
    linkSwitch.setBounds(282, 16, 133, 62);
    inputKnob.setBounds(677, 22, 238, 53);
    outputKnob.setBounds(1198, 22, 228, 53);
    lrmsSwitch.setBounds(1677, 26, 293, 54);

    const auto placeReadout = [](juce::Label& label, const juce::Component& knob)
    {
        // For example, the input knob spans x 677 to 915 with its bottom at 75. Its centre is 677
        // + 119 = 796, so the label sits at x 796 − 60 = 736 and y 75 + 15 = 90, with size 120 ×
        // 45.
        label.setBounds(knob.getX() + knob.getWidth() / 2 - readoutWidth / 2, knob.getBottom() + readoutGap,
                        readoutWidth, readoutHeight);
    };
    placeReadout(inputValueLabel, inputKnob);
    placeReadout(outputValueLabel, outputKnob);

    // The inserts are placed one by one rather than with placeOnBothChannels, because channel 2's
    // inserts are not exactly channelOffset lower (182 + 241 would be 423, not 425).
    leftInsert1.setBounds(6, 182, 44, 49);
    rightInsert1.setBounds(2053, 187, 44, 49);
    leftInsert2.setBounds(6, 425, 44, 49);
    rightInsert2.setBounds(2055, 425, 44, 49);

    placeOnBothChannels(preamp1, preamp2, {351, 170, 89, 84});
    placeOnBothChannels(buzz1, buzz2, {489, 169, 87, 83});
    placeOnBothChannels(punch1, punch2, {625, 169, 87, 83});
    placeOnBothChannels(crunch1, crunch2, {762, 169, 87, 83});
    placeOnBothChannels(drive1, drive2, {898, 169, 85, 83});
    placeOnBothChannels(low1, low2, {1029, 169, 90, 83});
    placeOnBothChannels(high1, high2, {1163, 169, 93, 83});
    placeOnBothChannels(level1, level2, {1292, 169, 101, 83});
    placeOnBothChannels(mix1, mix2, {1428, 169, 101, 83});
    placeOnBothChannels(phase1, phase2, {1436, 108, 47, 28});
    placeOnBothChannels(bypass1, bypass2, {1854, 174, 81, 59});

    // The zones stack lead (y 137–181), normal (186–220) and bass (227–271) over the selector
    // column at x 253–274, y 152–253.
    placeOnBothChannels(leadButton1, leadButton2, {221, 137, 68, 44});
    placeOnBothChannels(normalButton1, normalButton2, {221, 186, 68, 34});
    placeOnBothChannels(bassButton1, bassButton2, {221, 227, 68, 44});
    placeOnBothChannels(sideSelector1, sideSelector2, {253, 152, 21, 101});
    // The covers copy the selectors' bounds, so they must be set after the selectors are placed.
    selectorCover1.setBounds(sideSelector1.getBounds());
    selectorCover2.setBounds(sideSelector2.getBounds());
    placeOnBothChannels(presenceDrive1, presenceDrive2, {300, 178, 89, 88});
    placeOnBothChannels(amplifierDrive1, amplifierDrive2, {433, 178, 89, 88});

    placeOnBothChannels(midBoostI1, midBoostI2, {575, 176, 28, 65});
    placeOnBothChannels(midBoostII1, midBoostII2, {610, 176, 28, 65});
    placeOnBothChannels(lowDrive1, lowDrive2, {644, 176, 28, 65});
    placeOnBothChannels(cleanAmp1, cleanAmp2, {679, 176, 28, 65});
    placeOnBothChannels(brightSwitch1, brightSwitch2, {713, 176, 28, 65});
    placeOnBothChannels(vintageTube1, vintageTube2, {747, 176, 28, 65});
    placeOnBothChannels(speakerEdge1, speakerEdge2, {782, 176, 28, 65});
    placeOnBothChannels(closeMiking1, closeMiking2, {816, 176, 28, 65});

    placeOnBothChannels(highOstrine1, highOstrine2, {1257, 178, 87, 88});
    placeOnBothChannels(output1, output2, {1374, 178, 87, 88});
    placeOnBothChannels(mixOstrine1, mixOstrine2, {1487, 178, 87, 88});
    placeOnBothChannels(phaseOstrine1, phaseOstrine2, {1491, 124, 51, 30});
    placeOnBothChannels(bypassOstrine1, bypassOstrine2, {1714, 216, 72, 74});
    placeOnBothChannels(ostrineLight1, ostrineLight2, {1821, 147, 31, 30});
}
