#pragma once

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include <array>

// Hands a process call on to a VST3 audio processor in pieces no longer than the block size it
// was set up for, as hosts promise and some break. The pieces point into the host's own
// buffers through arrays held here, so cutting a block never allocates. Parameter changes and
// incoming events go with the first piece (the processor applies a block's changes at its
// start and takes no MIDI); outgoing changes and events are collected with the last, so that
// each is reported once.
class OversizedBlockSplitter
{
public:
    // Bounds of the bus layouts a block can be cut for, over all buses of one direction.
    static constexpr int maxBuses = 16;
    static constexpr int maxChannels = 64;

    // Processes data with processor in pieces of at most maxPieceSize samples, whose sample
    // size (32 or 64 bits) symbolicSampleSize gives. A negative block is refused; a block that
    // cannot be cut (buses beyond the bounds above) is answered with silence and kResultFalse.
    Steinberg::tresult process(Steinberg::Vst::ProcessData& data, Steinberg::int32 maxPieceSize,
                               Steinberg::int32 symbolicSampleSize,
                               Steinberg::Vst::IAudioProcessor& processor);

private:
    template <typename Sample> struct Direction
    {
        std::array<Steinberg::Vst::AudioBusBuffers, maxBuses> buses;
        std::array<Sample*, maxChannels> channels;
    };

    template <typename Sample> struct Pointers
    {
        Direction<Sample> inputs;
        Direction<Sample> outputs;
    };

    template <typename Sample>
    Steinberg::tresult processInPieces(Steinberg::Vst::ProcessData& data, Steinberg::int32 maxPieceSize,
                                       Pointers<Sample>& pointers,
                                       Steinberg::Vst::IAudioProcessor& processor);

    Pointers<Steinberg::Vst::Sample32> pointers32;
    Pointers<Steinberg::Vst::Sample64> pointers64;
    Steinberg::Vst::ProcessContext pieceContext{};
};
