#pragma once

#include "Lanes.h"

#include <algorithm>
#include <tuple>

// How a unit runs its chain over a block: in chunks, each stage of the chain over the whole chunk
// before the next stage. A stage owns the filter memories that it alone uses, few enough to stay
// in registers, where the whole chain's would not fit; it maps its input at a sample index to the
// next stage's input, and the first stage gets the input sample. Every stage sees the same values
// in the same order as if each sample ran through the whole chain in turn.
namespace SampleLoops
{
inline constexpr int chunkLength = 32;

template <typename Memories, typename Function> struct Stage
{
    Memories& memories;
    Function function; // (Memories&, const V& in, int index) -> V
};
template <typename Memories, typename Function> Stage(Memories&, Function) -> Stage<Memories, Function>;

template <typename V, typename... Stages>
void stageByStage(const Lanes::Channels<V>& channels, int count, Stages&&... stages)
{
    V chunk[chunkLength];
    for (int start = 0; start < count; start += chunkLength)
    {
        const int length = std::min(chunkLength, count - start);
        for (int i = 0; i < length; ++i)
            chunk[i] = channels.read(start + i);
        // Each stage on a local copy of its memories, which nothing else can reach.
        (
            [&]
            {
                auto memories = stages.memories;
                for (int i = 0; i < length; ++i)
                    chunk[i] = stages.function(memories, chunk[i], start + i);
                stages.memories = memories;
            }(),
            ...);
        for (int i = 0; i < length; ++i)
            channels.write(start + i, chunk[i]);
    }
}

// The smoothed values and designs of every sample of a chunk while controls move: entry i serves
// the sample at index i of the block.
template <typename Controls> class ChunkControls
{
public:
    Controls& operator[](int index) { return entries[index & (chunkLength - 1)]; }
    const Controls& operator[](int index) const { return entries[index & (chunkLength - 1)]; }

private:
    static_assert((chunkLength & (chunkLength - 1)) == 0, "chunks start at multiples of their length");
    Controls entries[chunkLength];
};

// A unit's chain over a block. makeChain(at) gives the stages as a tuple, each reading its
// sample's smoothed values and designs through at(index). With every control at rest they all
// read the one resting set, which the loops can keep out of their way; otherwise a first stage
// runs advance(smoothers, entry) to fill each sample's own entry.
template <typename V, typename Controls, typename Smoothers, typename Advance, typename MakeChain>
void runChain(const Lanes::Channels<V>& channels, int count, const Controls& resting, bool moving,
              Smoothers& smoothers, Advance&& advance, MakeChain&& makeChain)
{
    if (!moving)
    {
        std::apply([&](const auto&... stages) { stageByStage(channels, count, stages...); },
                   makeChain([&resting](int) -> const Controls& { return resting; }));
        return;
    }
    ChunkControls<Controls> controls;
    const Stage advancing{smoothers, [&](Smoothers& memories, const V& x, int index)
                          {
                              advance(memories, controls[index]);
                              return x;
                          }};
    std::apply([&](const auto&... stages) { stageByStage(channels, count, advancing, stages...); },
               makeChain([&controls](int index) -> const Controls& { return controls[index]; }));
}
} // namespace SampleLoops
