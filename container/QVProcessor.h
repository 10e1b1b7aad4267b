#pragma once

#include "QVMessageThreadLock.h"
#include "QVPresetManager.h"
#include "QVUpdateManager.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_data_structures/juce_data_structures.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_events/juce_events.h>

// The maker's processor base: the parameter tree, the settings, the shared preset path,
// the saved state, a latency-matched dry path for bypassed blocks and the relay of help
// texts from the controls to the editor frame.
//
// Hosts make and destroy the processor on threads of their own. Its parameter tree, settings
// file, shared values and update check own timers and async updates that run on the message
// thread, so a derived processor builds itself inside holdMessageThreadWhileBuilding() and holds
// the message thread from the start of its destructor (holdMessageThreadUntilDestroyed()); the
// lock, the first base, lets go only once every member and base is gone.
class QVProcessor : private QVMessageThreadLock,
                    public juce::AudioProcessor,
                    public juce::ActionBroadcaster,
                    public juce::ActionListener
{
public:
    // The per-user folder holding the settings, the favourites and the user presets.
    static const juce::File location;
    static constexpr int maximumBypassDelay = 96000;

    explicit QVProcessor(const BusesProperties& buses);
    ~QVProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlock(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    void reset() override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;
    void getStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    void actionListenerCallback(const juce::String& message) override;

    virtual juce::AudioProcessorValueTreeState::ParameterLayout createParameters() = 0;
    virtual juce::StringArray getFactoryPresets() = 0;
    virtual juce::PopupMenu getFactoryMenu();

    // Readable and writable on any thread: the host saves and restores the state on a
    // thread of its choice while the preset bar works with it on the message thread.
    // Listeners are always told on the message thread.
    juce::Value presetPath;
    juce::Value updateStatus;
    std::unique_ptr<juce::AudioProcessorValueTreeState> valueTreeState;
    juce::ApplicationProperties appProperties;
    std::unique_ptr<QVPresetManager> presetManager;
    std::unique_ptr<QVUpdateManager> updateManager;

protected:
    // Called once by the derived constructor, when its overrides are in force.
    void initialiseProcessor();

    // Runs the derived processor's set-up with the message thread held.
    template <typename SetUp> void holdMessageThreadWhileBuilding(SetUp&& setUp)
    {
        holdMessageThread();
        setUp();
        releaseMessageThread();
    }

    // The first step of the derived processor's destructor.
    void holdMessageThreadUntilDestroyed() { holdMessageThread(); }

    // What the processing stages are prepared for: the rate, the largest block and one
    // channel per output channel.
    juce::dsp::ProcessSpec outputSpec(double sampleRate, int maximumBlockSize) const;

private:
    template <typename Sample> void runBlockPreSteps(juce::AudioBuffer<Sample>& buffer);
    template <typename Sample, typename DelayLine>
    static void delayDrySignal(juce::AudioBuffer<Sample>& buffer, DelayLine& delayLine, int delay,
                               int preparedChannels, int inputChannels, int outputChannels);

    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::None> floatBypassDelay;
    juce::dsp::DelayLine<double, juce::dsp::DelayLineInterpolationTypes::None> doubleBypassDelay;
    // The latency the dry path matches, in samples, as the last preparation found it.
    int bypassDelaySamples = 0;
    int preparedBypassChannels = 0;
    bool wasPlaying = false;
    bool firstBlockAfterPreparation = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(QVProcessor)
};
