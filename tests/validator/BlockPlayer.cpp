/*
 * Plays blocks of audio through a hosted plug-in instance and checks what comes out, with a
 * transport that tells the plug-in where playback is. prepare sets the rate, sizes the buffers and
 * attaches the play head, and must run before play. Each play fills the input with silence, noise
 * or a sine, copies it into the float or double buffer to match the instance's precision,
 * processes it under the callback lock, keeps the first non-finite sample and the peak, then moves
 * the play head on. The float buffer ends up holding the last output in both precisions, so
 * differenceFromDryInput can compare it with the last input. The random generator and sine phase
 * carry over from block to block.
 */
#include "BlockPlayer.h"

#include <cmath>

juce::Optional<juce::AudioPlayHead::PositionInfo> HostPlayHead::getPosition() const
{
    PositionInfo info;
    info.setIsPlaying(true);
    // Counts only samples already played, so the first block reports position 0.
    info.setTimeInSamples(samplesPlayed);
    info.setTimeInSeconds(seconds);
    info.setBpm(120.0);
    return info;
}

void HostPlayHead::advance(int numSamples, double sampleRate)
{
    samplesPlayed += numSamples;
    // For example, 512 samples at 48000 Hz add about 0.0107 s.
    seconds += numSamples / sampleRate;
}

BlockPlayer::BlockPlayer(juce::AudioPluginInstance& instanceToPlay, juce::int64 seed)
    : instance(instanceToPlay), random(seed)
{
}

void BlockPlayer::prepare(double newSampleRate, int blockSize, int largestBlock)
{
    sampleRate = newSampleRate;
    preparedBlockSize = blockSize;
    const auto channels =
        juce::jmax(instance.getTotalNumInputChannels(), instance.getTotalNumOutputChannels());
    // With largestBlock left at 0, the capacity is simply blockSize.
    const auto capacity = juce::jmax(blockSize, largestBlock);
    input.setSize(channels, capacity);
    floatBuffer.setSize(channels, capacity);
    doubleBuffer.setSize(channels, capacity);

    instance.setPlayHead(&playHead);
    // JUCE's VST3 hosting skips preparing an active plug-in whose instance already shows the
    // new rate and block size, so the details follow the preparation.
    instance.prepareToPlay(sampleRate, blockSize);
    instance.setRateAndBufferSizeDetails(sampleRate, blockSize);
}

void BlockPlayer::fillInput(int numSamples, Signal signal)
{
    // Avoiding reallocation means a block up to the prepared capacity reuses the existing storage
    // instead of allocating.
    input.setSize(input.getNumChannels(), numSamples, false, false, true);
    input.clear();
    const auto increment = juce::MathConstants<double>::twoPi * 440.0 / sampleRate;
    // Output-only channels stay at the zeros written by clear.
    for (int channel = 0; channel < instance.getTotalNumInputChannels(); ++channel)
    {
        auto* samples = input.getWritePointer(channel);
        // Every channel starts from the same phase, so all channels carry the same sine, while
        // noise differs per channel because the generator keeps advancing.
        auto phase = sinePhase;
        for (int i = 0; i < numSamples; ++i, phase += increment)
        {
            if (signal == Signal::noise)
                samples[i] = 0.5f * (2.0f * random.nextFloat() - 1.0f);
            else if (signal == Signal::sine)
                samples[i] = static_cast<float>(0.5 * std::sin(phase));
        }
    }
    // At 44100 Hz the increment is about 0.0627 rad, so a 512-sample block moves the phase by
    // about 32.10 rad, which wraps to about 0.68 rad.
    sinePhase = std::fmod(sinePhase + numSamples * increment, juce::MathConstants<double>::twoPi);
}

template <typename Sample> float BlockPlayer::processAndCheck(juce::AudioBuffer<Sample>& buffer)
{
    buffer.setSize(input.getNumChannels(), input.getNumSamples(), false, false, true);
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample(channel, i, static_cast<Sample>(input.getSample(channel, i)));

    midi.clear();
    {
        // JUCE's hosts hold the callback lock while they process, so that state calls can
        // wait for the block in flight.
        const juce::ScopedLock lock(instance.getCallbackLock());
        instance.processBlock(buffer, midi);
    }

    float peak = 0.0f;
    // Only output channels are scanned, so input-only channels cannot affect the peak or the
    // fault.
    for (int channel = 0; channel < instance.getTotalNumOutputChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const auto sample = buffer.getSample(channel, i);
            // Only the first non-finite sample is recorded; later ones are ignored.
            if (!std::isfinite(sample) && fault.isEmpty())
                fault = "output channel " + juce::String(channel) + " sample " + juce::String(i) + " is " +
                        juce::String(static_cast<double>(sample)) + " in a block of " +
                        juce::String(buffer.getNumSamples());
            peak = juce::jmax(peak, static_cast<float>(std::abs(sample)));
        }
    return peak;
}

float BlockPlayer::play(int numSamples, Signal signal)
{
    if (beforeEachBlock)
        beforeEachBlock();

    fillInput(numSamples, signal);
    float peak = 0.0f;
    if (instance.isUsingDoublePrecision())
    {
        peak = processAndCheck(doubleBuffer);
        // Copying the double output back to float lets lastOutput and differenceFromDryInput work
        // the same in either precision.
        floatBuffer.makeCopyOf(doubleBuffer, true);
    }
    else
    {
        peak = processAndCheck(floatBuffer);
    }
    // The play head advances after processing, so during the block the plug-in sees the position
    // where that block starts.
    playHead.advance(numSamples, sampleRate);
    loudest = juce::jmax(loudest, peak);
    return peak;
}

float BlockPlayer::playFor(int totalSamples, int blockSize, Signal signal)
{
    float peak = 0.0f;
    // The last block holds the remainder: 4800 samples in blocks of 512 play as nine blocks of 512
    // and one of 192.
    for (int done = 0; done < totalSamples; done += blockSize)
        peak = juce::jmax(peak, play(juce::jmin(blockSize, totalSamples - done), signal));
    return peak;
}

juce::String BlockPlayer::differenceFromDryInput(int latency) const
{
    const auto inputs = instance.getTotalNumInputChannels();
    for (int channel = 0; channel < instance.getTotalNumOutputChannels(); ++channel)
        for (int i = latency; i < floatBuffer.getNumSamples(); ++i)
        {
            // An output channel with no input of the same index is compared with the last input
            // channel.
            const auto dry = input.getSample(juce::jmin(channel, inputs - 1), i - latency);
            if (floatBuffer.getSample(channel, i) != dry)
                return "output channel " + juce::String(channel) + " sample " + juce::String(i) + " is " +
                       juce::String(floatBuffer.getSample(channel, i)) + " instead of " + juce::String(dry);
        }
    return {};
}

std::vector<juce::AudioProcessor::ProcessingPrecision>
BlockPlayer::precisionsOf(const juce::AudioProcessor& instance)
{
    if (instance.supportsDoublePrecisionProcessing())
        return {juce::AudioProcessor::singlePrecision, juce::AudioProcessor::doublePrecision};
    return {juce::AudioProcessor::singlePrecision};
}
