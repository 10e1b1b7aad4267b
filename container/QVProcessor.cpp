#include "QVProcessor.h"

#include "QVPresetFile.h"
#include "QVSettings.h"
#include "QVStoredState.h"
#include "QVTextBounds.h"
#include "QVThreadSafeValueSource.h"
#include "QVUserDataFolder.h"
#include "QVVersion.h"

const juce::File QVProcessor::location = QVUserDataFolder::get();

QVProcessor::QVProcessor(const BusesProperties& buses)
    : juce::AudioProcessor(buses), presetPath(new QVThreadSafeValueSource())
{
}

QVProcessor::~QVProcessor()
{
    holdMessageThreadUntilDestroyed();
    QVSettings::saveIfNeeded(appProperties);
}

void QVProcessor::initialiseProcessor()
{
    valueTreeState = std::make_unique<juce::AudioProcessorValueTreeState>(
        *this, nullptr, juce::Identifier(QVPresetFile::rootTag), createParameters());

    appProperties.setStorageParameters(QVSettings::createOptions(location));

    auto state = valueTreeState->state;
    state.setProperty(QVPresetManager::presetNameProperty, "", nullptr);
    state.setProperty("companyName", "Quovane", nullptr);
    state.setProperty(QVPresetFile::pluginNameProperty, QVPresetFile::ownPluginName, nullptr);
    state.setProperty("version", QVVersion::current, nullptr);

    presetManager = std::make_unique<QVPresetManager>(*valueTreeState, presetPath, location);

    // The menu builders read the titles, so the texts go in first.
    presetManager->factoryPresets.setPresetTexts(getFactoryPresets());
    presetManager->factoryPresets.factoryMenu = getFactoryMenu();

    // Favourites are recognised by the factory titles, so they come after them.
    presetManager->loadFavouritePresets();

    updateManager = std::make_unique<QVUpdateManager>(&appProperties);
    updateStatus.referTo(updateManager->updateStatus);
    updateManager->checkForUpdates(QVUpdateManager::getDefaultUrl());

    floatBypassDelay.setMaximumDelayInSamples(maximumBypassDelay);
    doubleBypassDelay.setMaximumDelayInSamples(maximumBypassDelay);

    presetPath = juce::String();
}

const juce::String QVProcessor::getName() const
{
    return JucePlugin_Name;
}

void QVProcessor::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    const auto spec = outputSpec(sampleRate, maximumBlockSize);
    floatBypassDelay.prepare(spec);
    doubleBypassDelay.prepare(spec);
    preparedBypassChannels = getTotalNumOutputChannels();

    bypassDelaySamples = juce::jlimit(0, maximumBypassDelay, getLatencySamples());
    floatBypassDelay.setDelay(static_cast<float>(bypassDelaySamples));
    doubleBypassDelay.setDelay(static_cast<float>(bypassDelaySamples));
    firstBlockAfterPreparation = true;
}

void QVProcessor::releaseResources() {}

juce::dsp::ProcessSpec QVProcessor::outputSpec(double sampleRate, int maximumBlockSize) const
{
    return {sampleRate, static_cast<juce::uint32>(juce::jmax(1, maximumBlockSize)),
            static_cast<juce::uint32>(getTotalNumOutputChannels())};
}

template <typename Sample> void QVProcessor::runBlockPreSteps(juce::AudioBuffer<Sample>& buffer)
{
    // Only the playing flag is used: copying the whole position each block costs as much as
    // routing a dozen controls.
    auto playing = false;
    if (auto* host = getPlayHead(); host != nullptr)
        if (const auto position = host->getPosition(); position.hasValue())
            playing = position->getIsPlaying();

    // A preparation has just left the processor in its start state, glides from silence
    // included; a transport that already plays at the first block starts nothing new.
    if (playing && !wasPlaying && !firstBlockAfterPreparation)
        reset();
    wasPlaying = playing;
    firstBlockAfterPreparation = false;

    const auto lastChannel = juce::jmin(getTotalNumOutputChannels(), buffer.getNumChannels());
    for (auto channel = getTotalNumInputChannels(); channel < lastChannel; ++channel)
        buffer.clear(channel, 0, buffer.getNumSamples());
}

void QVProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    runBlockPreSteps(buffer);
}

void QVProcessor::processBlock(juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    runBlockPreSteps(buffer);
}

template <typename Sample, typename DelayLine>
void QVProcessor::delayDrySignal(juce::AudioBuffer<Sample>& buffer, DelayLine& delayLine, int delay,
                                 int preparedChannels, int inputChannels, int outputChannels)
{
    if (buffer.getNumChannels() == 0 || buffer.getNumSamples() == 0)
        return;

    // Outputs without an input of their own carry the first input, as they do when processing.
    if (inputChannels > 0)
        for (auto channel = inputChannels; channel < juce::jmin(outputChannels, buffer.getNumChannels());
             ++channel)
            buffer.copyFrom(channel, 0, buffer, 0, 0, buffer.getNumSamples());

    // With no latency to match, the block already is the dry signal: pushing every sample
    // through the line and back cost about half as much as processing the block.
    if (delay == 0)
        return;

    // Channels the line was not prepared for (no preparation yet) pass unchanged, as they
    // would with the latency of 0 that the line would then have.
    const auto channels = juce::jmin(buffer.getNumChannels(), preparedChannels);
    for (int channel = 0; channel < channels; ++channel)
    {
        auto* samples = buffer.getWritePointer(channel);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            delayLine.pushSample(channel, samples[i]);
            samples[i] = delayLine.popSample(channel);
        }
    }
}

void QVProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    delayDrySignal(buffer, floatBypassDelay, bypassDelaySamples, preparedBypassChannels,
                   getTotalNumInputChannels(), getTotalNumOutputChannels());
}

void QVProcessor::processBlockBypassed(juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    delayDrySignal(buffer, doubleBypassDelay, bypassDelaySamples, preparedBypassChannels,
                   getTotalNumInputChannels(), getTotalNumOutputChannels());
}

double QVProcessor::getTailLengthSeconds() const
{
    return 0.0;
}

bool QVProcessor::acceptsMidi() const
{
    return false;
}

bool QVProcessor::producesMidi() const
{
    return false;
}

bool QVProcessor::isMidiEffect() const
{
    return false;
}

void QVProcessor::reset()
{
    floatBypassDelay.reset();
    doubleBypassDelay.reset();
}

juce::AudioProcessorEditor* QVProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor(*this);
}

bool QVProcessor::hasEditor() const
{
    return true;
}

int QVProcessor::getNumPrograms()
{
    return 1;
}

int QVProcessor::getCurrentProgram()
{
    return 0;
}

void QVProcessor::setCurrentProgram(int) {}

const juce::String QVProcessor::getProgramName(int)
{
    return {};
}

void QVProcessor::changeProgramName(int, const juce::String&) {}

void QVProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    auto state = presetManager->copyStateWithName();
    state.setProperty(QVStoredState::presetPathProperty, presetPath.getValue(), nullptr);
    if (const auto xml = state.createXml())
        copyXmlToBinary(*xml, destData);
}

void QVProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    // A state nested deep enough would overflow the host thread's stack in the parser.
    if (!QVTextBounds::admitsBinaryXml(data, sizeInBytes))
        return;
    const auto xml = getXmlFromBinary(data, sizeInBytes);
    if (xml == nullptr || !xml->getTagName().equalsIgnoreCase(QVPresetFile::rootTag))
        return;

    // Whatever is stored beyond the texts and values the plug-in knows stays behind, so that
    // what it saves again is its own state; one it could not save again is not taken.
    auto restored = QVStoredState::take(*xml, *valueTreeState, QVStoredState::Source::hostState);
    if (!restored.isValid())
        return;

    presetPath = restored.getProperty(QVStoredState::presetPathProperty);
    restored.removeProperty(QVStoredState::presetPathProperty, nullptr);
    QVPresetManager::restoreState(*valueTreeState, restored);
}

bool QVProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto input = layouts.getMainInputChannelSet();
    if (output == juce::AudioChannelSet::mono())
        return input == juce::AudioChannelSet::mono();
    if (output == juce::AudioChannelSet::stereo())
        return input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo();
    return false;
}

void QVProcessor::actionListenerCallback(const juce::String& message)
{
    sendActionMessage(message);
}

juce::PopupMenu QVProcessor::getFactoryMenu()
{
    return presetManager->factoryPresets.createDefaultMenu(getFactoryPresets().size());
}
