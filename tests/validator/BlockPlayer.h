#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <vector>

// A host transport that plays from the first block on and advances with every block.
class HostPlayHead final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;
    void advance(int numSamples, double sampleRate);

private:
    juce::int64 samplesPlayed = 0;
    double seconds = 0.0;
};

// Plays blocks through a hosted instance as a host's audio callback does: one buffer with a
// channel for every input and output, the input written into the input channels, and the
// output checked to be finite. Single or double precision, as the instance is set up.
class BlockPlayer
{
public:
    enum class Signal
    {
        silence,
        noise,
        sine
    };

    BlockPlayer(juce::AudioPluginInstance& instance, juce::int64 seed);

    // Prepares the instance as a host does (rate, largest block, play head) and sizes the
    // buffers for blocks up to largestBlock, which may exceed the prepared size.
    void prepare(double sampleRate, int preparedBlockSize, int largestBlock = 0);

    // Plays one block and returns its output peak over all channels.
    float play(int numSamples, Signal signal);

    // Plays totalSamples in blocks of blockSize and returns the output peak.
    float playFor(int totalSamples, int blockSize, Signal signal);

    int seconds(double duration) const { return juce::roundToInt(duration * sampleRate); }

    // The precisions the instance offers a host: single always, double where supported.
    static std::vector<juce::AudioProcessor::ProcessingPrecision>
    precisionsOf(const juce::AudioProcessor& instance);

    // The loudest output sample since the player was made.
    float loudestPeak() const { return loudest; }

    // The first non-finite output seen, empty while every sample was finite.
    const juce::String& firstFault() const { return fault; }

    // The last block played, input and output.
    const juce::AudioBuffer<float>& lastInput() const { return input; }
    const juce::AudioBuffer<float>& lastOutput() const { return floatBuffer; }

    // Where the last block's output first differs from its dry input (an output channel
    // without an input of its own carries the first input) delayed by the given latency;
    // empty when every sample matches.
    juce::String differenceFromDryInput(int latency) const;

    // Runs before every block on the thread that plays: a host's automation.
    std::function<void()> beforeEachBlock;

    double sampleRate = 44100.0;
    int preparedBlockSize = 0;

private:
    void fillInput(int numSamples, Signal signal);
    template <typename Sample> float processAndCheck(juce::AudioBuffer<Sample>& buffer);

    juce::AudioPluginInstance& instance;
    juce::Random random;
    HostPlayHead playHead;
    juce::AudioBuffer<float> input;
    juce::AudioBuffer<float> floatBuffer;
    juce::AudioBuffer<double> doubleBuffer;
    juce::MidiBuffer midi;
    double sinePhase = 0.0;
    juce::String fault;
    float loudest = 0.0f;
};
