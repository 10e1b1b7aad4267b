/*
 * Runs a VST3 processor on a block larger than it was prepared for by calling it once per
 * consecutive window of the host's buffers. Each piece's bus and channel arrays point offset
 * samples into the host's own buffers, so no audio is copied. The transport is advanced to each
 * piece's start, silence flags are combined across pieces, and blocks exceeding the rewrite
 * arrays' bounds get silent output.
 */
#include "OversizedBlockSplitter.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// Selects the 32- or 64-bit member of the bus's channel pointers; returning a reference lets
// pointBusesAt redirect it in place.
template <typename Sample> Sample**& channelsOf(AudioBusBuffers& bus);
template <> Sample32**& channelsOf<Sample32>(AudioBusBuffers& bus)
{
    return bus.channelBuffers32;
}
template <> Sample64**& channelsOf<Sample64>(AudioBusBuffers& bus)
{
    return bus.channelBuffers64;
}

template <typename Sample> bool fitsBounds(AudioBusBuffers* buses, int32 numBuses)
{
    if (buses == nullptr)
        return true;
    if (numBuses < 0 || numBuses > OversizedBlockSplitter::maxBuses)
        return false;
    int32 channels = 0;
    for (int32 bus = 0; bus < numBuses; ++bus)
    {
        const auto busChannels = buses[bus].numChannels;
        // Comparing with the room left instead of summing first keeps the count from overflowing;
        // buses with no pointer array of this type take no slots, just as in pointBusesAt.
        if (busChannels < 0 || busChannels > OversizedBlockSplitter::maxChannels - channels)
            return false;
        if (channelsOf<Sample>(buses[bus]) != nullptr)
            channels += busChannels;
    }
    return true;
}

template <typename Sample> void silence(AudioBusBuffers* buses, int32 numBuses, int32 numSamples)
{
    for (int32 bus = 0; buses != nullptr && bus < numBuses; ++bus)
        if (auto** channels = channelsOf<Sample>(buses[bus]))
            for (int32 channel = 0; channel < buses[bus].numChannels; ++channel)
                if (channels[channel] != nullptr)
                    std::fill_n(channels[channel], numSamples, Sample{});
}

// The transport as it stands offset samples into the host's block.
ProcessContext advancedBy(const ProcessContext& context, int32 offset)
{
    auto advanced = context;
    advanced.projectTimeSamples += offset;
    if ((context.state & ProcessContext::kContTimeValid) != 0)
        advanced.continousTimeSamples += offset;
    constexpr auto musicalTimeValid = ProcessContext::kProjectTimeMusicValid | ProcessContext::kTempoValid;
    if ((context.state & musicalTimeValid) == musicalTimeValid && context.sampleRate > 0.0)
        advanced.projectTimeMusic += offset / context.sampleRate * context.tempo / 60.0;
    return advanced;
}

// Points the buses of one direction offset samples into the host's buffers.
template <typename Sample>
AudioBusBuffers* pointBusesAt(AudioBusBuffers* source, int32 numBuses, int32 offset,
                              std::array<AudioBusBuffers, OversizedBlockSplitter::maxBuses>& buses,
                              std::array<Sample*, OversizedBlockSplitter::maxChannels>& channels)
{
    if (source == nullptr)
        return nullptr;
    std::size_t nextChannel = 0;
    for (int32 bus = 0; bus < numBuses; ++bus)
    {
        auto& piece = buses[static_cast<std::size_t>(bus)];
        piece = source[bus];
        auto** sourceChannels = channelsOf<Sample>(source[bus]);
        if (sourceChannels == nullptr)
            continue;
        channelsOf<Sample>(piece) = channels.data() + nextChannel;
        // Channels are laid out bus after bus in one shared array; a null channel stays null
        // instead of being offset.
        for (int32 channel = 0; channel < source[bus].numChannels; ++channel)
            channels[nextChannel++] =
                sourceChannels[channel] != nullptr ? sourceChannels[channel] + offset : nullptr;
    }
    return buses.data();
}
} // namespace

tresult OversizedBlockSplitter::process(ProcessData& data, int32 maxPieceSize, int32 symbolicSampleSize,
                                        IAudioProcessor& processor)
{
    if (data.numSamples < 0)
        return kInvalidArgument;
    if (data.numSamples <= maxPieceSize)
        return processor.process(data);
    if (symbolicSampleSize == kSample64)
        return processInPieces(data, maxPieceSize, pointers64, processor);
    return processInPieces(data, maxPieceSize, pointers32, processor);
}

template <typename Sample>
tresult OversizedBlockSplitter::processInPieces(ProcessData& data, int32 maxPieceSize,
                                                Pointers<Sample>& pointers, IAudioProcessor& processor)
{
    // A piece size below one would never advance the loop, so the whole host block of output is
    // silenced instead.
    if (maxPieceSize < 1 || !fitsBounds<Sample>(data.inputs, data.numInputs) ||
        !fitsBounds<Sample>(data.outputs, data.numOutputs))
    {
        silence<Sample>(data.outputs, data.numOutputs, data.numSamples);
        return kResultFalse;
    }

    // A flag stays set only where the processor reported the channel silent in every piece.
    std::array<uint64, maxBuses> outputSilence;
    outputSilence.fill(~uint64{0});

    auto piece = data;
    for (int32 done = 0; done < data.numSamples; done += piece.numSamples)
    {
        // With 2500 samples and pieces of 1024, the pieces are 1024, 1024 and 452, starting at 0,
        // 1024 and 2048; only the one ending at 2500 is last.
        piece.numSamples = std::min(maxPieceSize, data.numSamples - done);
        const auto first = done == 0;
        const auto last = done + piece.numSamples == data.numSamples;
        piece.inputs =
            pointBusesAt(data.inputs, data.numInputs, done, pointers.inputs.buses, pointers.inputs.channels);
        piece.outputs = pointBusesAt(data.outputs, data.numOutputs, done, pointers.outputs.buses,
                                     pointers.outputs.channels);
        // Each host change or event is delivered once, with the first piece, and the processor's
        // outgoing changes and events are written only during the last.
        piece.inputParameterChanges = first ? data.inputParameterChanges : nullptr;
        piece.inputEvents = first ? data.inputEvents : nullptr;
        piece.outputParameterChanges = last ? data.outputParameterChanges : nullptr;
        piece.outputEvents = last ? data.outputEvents : nullptr;
        if (data.processContext != nullptr)
        {
            pieceContext = advancedBy(*data.processContext, done);
            piece.processContext = &pieceContext;
        }

        const auto result = processor.process(piece);
        // An error ends the block at once with that result; later samples go unprocessed and the
        // host's silence flags stay as they were.
        if (result != kResultOk)
            return result;
        for (int32 bus = 0; piece.outputs != nullptr && bus < data.numOutputs; ++bus)
            outputSilence[static_cast<std::size_t>(bus)] &= piece.outputs[bus].silenceFlags;
    }

    for (int32 bus = 0; data.outputs != nullptr && bus < data.numOutputs; ++bus)
        data.outputs[bus].silenceFlags = outputSilence[static_cast<std::size_t>(bus)];
    return kResultOk;
}
