#include "PluginProcessor.h"

#include "MidSideTransform.h"
#include "NonFiniteInputGuard.h"
#include "PluginEditor.h"
#include "QVAudioProcessorEditor.h"
#include "VentrexParameterLayout.h"

namespace
{
constexpr double gainRampSeconds = 0.02;
} // namespace

PluginProcessor::PluginProcessor()
    : QVProcessor(BusesProperties()
                      .withInput("Input", juce::AudioChannelSet::stereo(), true)
                      .withOutput("Output", juce::AudioChannelSet::stereo(), true))
{
    holdMessageThreadWhileBuilding(
        [this]
        {
            initialiseProcessor();
            routing = std::make_unique<VentrexParameterRouting>(*valueTreeState, graph);
            valueTreeState->state.addListener(this);
        });

    if (wrapperType == wrapperType_LV2)
        userEdits = std::make_unique<UserEditNotifier>(*this);
}

PluginProcessor::~PluginProcessor()
{
    holdMessageThreadUntilDestroyed();
    valueTreeState->state.removeListener(this);
}

const juce::String PluginProcessor::getName() const
{
    return "QV Ventrex Rack";
}

void PluginProcessor::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();
    graph.setChannelCounts(numInputs, numOutputs);
    graph.prepare(sampleRate, maximumBlockSize);
    setLatencySamples(graph.getLatencySamples());

    QVProcessor::prepareToPlay(sampleRate, maximumBlockSize);

    const auto spec = outputSpec(sampleRate, maximumBlockSize);
    for (auto* gain : {&inputGain, &outputGain})
    {
        gain->prepare(spec);
        gain->setRampDurationSeconds(gainRampSeconds);
    }

    doubleBuffer.clear();
    doubleBuffer.setSize(juce::jmax(numInputs, numOutputs), juce::jmax(1, maximumBlockSize));

    setParams();
}

template <typename Processing>
void PluginProcessor::processInDoublePrecision(juce::AudioBuffer<float>& buffer, Processing&& processing)
{
    doubleBuffer.makeCopyOf(buffer, true);
    processing(doubleBuffer);
    buffer.makeCopyOf(doubleBuffer, true);
}

void PluginProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    processInDoublePrecision(buffer, [&](juce::AudioBuffer<double>& block) { processBlock(block, midi); });
}

void PluginProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    processInDoublePrecision(buffer,
                             [&](juce::AudioBuffer<double>& block) { processBlockBypassed(block, midi); });
}

void PluginProcessor::processBlockBypassed(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    QVProcessor::processBlockBypassed(buffer, midi);
}

namespace
{
// A gain that rests at exactly 1 leaves every sample as it is.
bool changesSamples(const juce::dsp::Gain<double>& gain, const juce::AudioBuffer<double>& buffer)
{
    return buffer.getNumSamples() > 0 && (gain.isSmoothing() || gain.getGainLinear() != 1.0);
}
} // namespace

void PluginProcessor::processBlock(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    // The units' state decays into subnormal numbers after loud input, which would cost many
    // times the settled block on hosts that leave the floating-point mode alone; flushed to
    // zero for the whole block, every tail ends.
    const juce::ScopedNoDenormals noDenormals;
    QVProcessor::processBlock(buffer, midi);
    setParams();

    if (routing->bypassed())
    {
        processBlockBypassed(buffer, midi);
        return;
    }

    NonFiniteInputGuard::apply(buffer);
    juce::dsp::AudioBlock<double> block(buffer);
    const juce::dsp::ProcessContextReplacing<double> context(block);
    if (changesSamples(inputGain, buffer))
        inputGain.process(context);

    // A mono input has no side: encoding the copy of one channel would silence the right
    // output, so mid/side needs two real input channels.
    const auto midSide = routing->midSide() && getTotalNumInputChannels() == 2 &&
                         getTotalNumOutputChannels() == 2 && buffer.getNumChannels() >= 2;
    if (midSide)
        MidSideTransform::apply(buffer);
    graph.process(buffer, midi);
    if (midSide)
        MidSideTransform::apply(buffer);

    if (changesSamples(outputGain, buffer))
        outputGain.process(context);
}

void PluginProcessor::setParams()
{
    inputGain.setGainLinear(routing->input());
    outputGain.setGainLinear(routing->output());
    routing->routeToGraph();
}

bool PluginProcessor::supportsDoublePrecisionProcessing() const
{
    return true;
}

void PluginProcessor::reset()
{
    graph.reset();
    inputGain.reset();
    outputGain.reset();
    QVProcessor::reset();
}

juce::AudioProcessorParameter* PluginProcessor::getBypassParameter() const
{
    // JUCE 7.0.5's LV2 wrapper writes the host's bypass parameter from the host's "Enabled" port
    // before every block, which undid within a block whatever the user, an automation lane or a
    // restore set "bypass" to. Given none, it plays the dry path itself while the host disables
    // the plug-in, and "bypass" stays the rack's own switch.
    if (wrapperType == wrapperType_LV2)
        return nullptr;

    const auto& parameters = getParameters();
    return parameters.isEmpty() ? nullptr : parameters.getLast();
}

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new QVAudioProcessorEditor(*this, std::make_unique<PluginEditor>(*this));
}

void PluginProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    const UserEditNotifier::HostRestore restore(userEdits.get());
    QVProcessor::setStateInformation(data, sizeInBytes);
}

juce::AudioProcessorValueTreeState::ParameterLayout PluginProcessor::createParameters()
{
    return VentrexParameterLayout::create();
}

void PluginProcessor::valueTreeRedirected(juce::ValueTree&)
{
    // The editor's gain read-outs follow gestures; a replaced state moved both gains.
    for (const auto* id : {"input", "output"})
        if (auto* parameter = valueTreeState->getParameter(id))
        {
            parameter->beginChangeGesture();
            parameter->endChangeGesture();
        }
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PluginProcessor();
}
