/*
 * Checks that OversizedBlockSplitter hands a processor blocks no longer than the size it was
 * prepared for. A parameterised test runs each split case in both sample sizes, counts the pieces
 * the fake records, and compares the split output with the same noise that a second fake processed
 * in hand-cut pieces. Further tests cover where parameter changes and events go, the transport
 * each piece sees, how silence flags combine, a failing piece, a negative size and bus layouts
 * past maxBuses or maxChannels.
 */
#include "OversizedBlockSplitter.h"
#include "FakeAudioComponent.h"
#include "HostBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// Every test prepares its fake and its splitter for 64-sample blocks.
constexpr int32 preparedSize = 64;
constexpr int channels = 2;

// A fake component the test owns, released at the end.
struct OwnedFake
{
    // The fake is made with new and is given back through release rather than delete.
    OwnedFake() { fake->setUpBlockSize = preparedSize; }
    ~OwnedFake() { fake->release(); }
    FakeAudioComponent* operator->() const { return fake; }
    FakeAudioComponent& operator*() const { return *fake; }
    FakeAudioComponent* fake = new FakeAudioComponent;
};

// The expected result for one block size: how many process calls there are and how long the last
// one is.
struct SplitCase
{
    int32 blockSize;
    std::size_t pieces;
    // For 40 * 64 + 7 = 2567 samples, that is 40 full pieces and a 41st piece of 7.
    int32 lastPiece;
};

// A block the size prepared or smaller goes on as it is (a block of none too: a host flushes
// parameters that way); a longer one in pieces of the prepared size and the rest.
const SplitCase splitCases[]{
    {0, 1, 0},
    {1, 1, 1},
    {preparedSize - 1, 1, preparedSize - 1},
    {preparedSize, 1, preparedSize},
    {preparedSize + 1, 2, 1},
    {2 * preparedSize, 2, preparedSize},
    {2 * preparedSize + 1, 3, 1},
    {40 * preparedSize + 7, 41, 7},
};

// gtest finds this function by name and uses it to print a failing parameter as its block size.
void PrintTo(const SplitCase& split, std::ostream* stream)
{
    *stream << "a block of " << split.blockSize;
}

template <typename Sample> void checkSplitting(const SplitCase& split)
{
    // A fixed seed gives the split run and the reference run the same input.
    const auto input = HostBlock<Sample>::noise(channels, split.blockSize, 17);

    OwnedFake cut;
    cut->setUpSampleSize = sizeof(Sample) == 8 ? kSample64 : kSample32;
    OversizedBlockSplitter splitter;
    HostBlock<Sample> block(input);
    EXPECT_EQ(splitter.process(block.data, preparedSize, cut->setUpSampleSize, *cut), kResultOk);

    ASSERT_EQ(cut->calls.size(), split.pieces);
    // Every piece but the last must be exactly the prepared size.
    for (std::size_t piece = 0; piece + 1 < split.pieces; ++piece)
        EXPECT_EQ(cut->calls[piece].numSamples, preparedSize);
    EXPECT_EQ(cut->calls.back().numSamples, split.lastPiece);
    EXPECT_LE(cut->largestBlock, preparedSize);

    // The same audio handed over in blocks of the prepared size, as a well-behaved host does.
    OwnedFake reference;
    reference->setUpSampleSize = cut->setUpSampleSize;
    std::vector<std::vector<Sample>> expected(channels);
    // Cuts at 0, 64, 128 and so on, and the last cut takes what remains. A block of 0 runs no
    // pieces and leaves two empty channels, which matches the empty output of the split run.
    for (int32 done = 0; done < split.blockSize; done += preparedSize)
    {
        HostBlock<Sample> piece(
            HostBlock<Sample>::slice(input, done, std::min(preparedSize, split.blockSize - done)));
        ASSERT_EQ(reference->process(piece.data), kResultOk);
        for (std::size_t channel = 0; channel < channels; ++channel)
            expected[channel].insert(expected[channel].end(), piece.output[channel].begin(),
                                     piece.output[channel].end());
    }
    // Equal only if the splitter put each piece's output at its own place in the host's buffers.
    EXPECT_EQ(block.output, expected);
}

class SplittingTest : public testing::TestWithParam<SplitCase>
{
};

// Never dereferenced: the fake only notes whether a call carried them.
IParameterChanges* const someChanges = reinterpret_cast<IParameterChanges*>(alignof(std::max_align_t));
IEventList* const someEvents = reinterpret_cast<IEventList*>(2 * alignof(std::max_align_t));
} // namespace

TEST_P(SplittingTest, PiecesAreNoLongerThanPreparedAndSoundAsPreparedBlocks)
{
    {
        SCOPED_TRACE("single precision");
        checkSplitting<Sample32>(GetParam());
    }
    {
        SCOPED_TRACE("double precision");
        checkSplitting<Sample64>(GetParam());
    }
}

// Test names read like "of0" or "of2567".
INSTANTIATE_TEST_SUITE_P(BlockSizes, SplittingTest, testing::ValuesIn(splitCases),
                         [](const testing::TestParamInfo<SplitCase>& info)
                         { return "of" + std::to_string(info.param.blockSize); });

TEST(OversizedBlockSplitter, ParameterChangesAndEventsArriveOnceAndChangesOutLeaveOnce)
{
    OwnedFake fake;
    OversizedBlockSplitter splitter;
    HostBlock<Sample32> block(HostBlock<Sample32>::noise(channels, 3 * preparedSize + 10, 3));
    block.data.inputParameterChanges = block.data.outputParameterChanges = someChanges;
    block.data.inputEvents = block.data.outputEvents = someEvents;
    // 3 * 64 + 10 = 202 samples give pieces of 64, 64, 64 and 10.
    ASSERT_EQ(splitter.process(block.data, preparedSize, kSample32, *fake), kResultOk);

    ASSERT_EQ(fake->calls.size(), 4u);
    for (std::size_t piece = 0; piece < fake->calls.size(); ++piece)
    {
        SCOPED_TRACE("piece " + std::to_string(piece));
        const auto& call = fake->calls[piece];
        // Input changes and events go to the first piece only, and output ones to the last piece
        // only.
        EXPECT_EQ(call.hadInputParameterChanges, piece == 0);
        EXPECT_EQ(call.hadInputEvents, piece == 0);
        EXPECT_EQ(call.hadOutputParameterChanges, piece == 3);
        EXPECT_EQ(call.hadOutputEvents, piece == 3);
    }
}

TEST(OversizedBlockSplitter, EachPieceSeesTheTransportWhereThePieceStarts)
{
    ProcessContext context{};
    context.sampleRate = 48000.0;
    context.tempo = 120.0;
    context.projectTimeSamples = 1000;
    context.continousTimeSamples = 5000;
    context.projectTimeMusic = 2.0;
    context.state = ProcessContext::kPlaying | ProcessContext::kContTimeValid |
                    ProcessContext::kProjectTimeMusicValid | ProcessContext::kTempoValid;

    OwnedFake fake;
    OversizedBlockSplitter splitter;
    // 150 samples, so pieces start at offsets 0, 64 and 128.
    HostBlock<Sample32> block(HostBlock<Sample32>::noise(channels, 2 * preparedSize + 22, 5));
    block.data.processContext = &context;
    ASSERT_EQ(splitter.process(block.data, preparedSize, kSample32, *fake), kResultOk);

    ASSERT_EQ(fake->calls.size(), 3u);
    for (std::size_t piece = 0; piece < fake->calls.size(); ++piece)
    {
        SCOPED_TRACE("piece " + std::to_string(piece));
        const auto offset = static_cast<int32>(piece) * preparedSize;
        // At offset 64 the music position becomes 2.0 + 64 / 48000 * 2, about 2.00267 quarter
        // notes.
        const auto& seen = fake->calls[piece].context;
        ASSERT_TRUE(fake->calls[piece].hadContext);
        EXPECT_EQ(seen.state, context.state);
        EXPECT_EQ(seen.projectTimeSamples, 1000 + offset);
        EXPECT_EQ(seen.continousTimeSamples, 5000 + offset);
        // Two quarter notes a second at 120 beats per minute.
        EXPECT_DOUBLE_EQ(seen.projectTimeMusic, 2.0 + offset / 48000.0 * 2.0);
    }
    // The splitter moves copies, not the host's own context.
    EXPECT_EQ(context.projectTimeSamples, 1000) << "the host's own context is left as it was";

    // Positions the host marks as invalid stay as the host gave them.
    context.state = ProcessContext::kPlaying;
    fake->calls.clear();
    ASSERT_EQ(splitter.process(block.data, preparedSize, kSample32, *fake), kResultOk);
    // With those flags cleared, projectTimeSamples still advances, but the continuous and musical
    // positions do not.
    EXPECT_EQ(fake->calls.back().context.projectTimeSamples, 1000 + 2 * preparedSize);
    EXPECT_EQ(fake->calls.back().context.continousTimeSamples, 5000);
    EXPECT_EQ(fake->calls.back().context.projectTimeMusic, 2.0);
}

TEST(OversizedBlockSplitter, OutputIsReportedSilentOnlyWhereEveryPieceWas)
{
    OwnedFake fake;
    // Bit n stands for channel n; 0b11 & 0b01 & 0b11 leaves 0b01, because channel 0 was silent in
    // all three pieces.
    fake->silenceFlagsToReport = {0b11, 0b01, 0b11};
    OversizedBlockSplitter splitter;
    HostBlock<Sample32> block(HostBlock<Sample32>::noise(channels, 3 * preparedSize, 9));
    ASSERT_EQ(splitter.process(block.data, preparedSize, kSample32, *fake), kResultOk);
    EXPECT_EQ(block.data.outputs[0].silenceFlags, 0b01u);
}

TEST(OversizedBlockSplitter, APieceThatFailsEndsTheBlockWithItsResult)
{
    OwnedFake fake;
    fake->resultOfProcess = kResultFalse;
    OversizedBlockSplitter splitter;
    HostBlock<Sample32> block(HostBlock<Sample32>::noise(channels, 3 * preparedSize, 9));
    EXPECT_EQ(splitter.process(block.data, preparedSize, kSample32, *fake), kResultFalse);
    // The first of three pieces fails, so no second call is made.
    EXPECT_EQ(fake->calls.size(), 1u);
}

TEST(OversizedBlockSplitter, ANegativeBlockIsRefused)
{
    OwnedFake fake;
    OversizedBlockSplitter splitter;
    HostBlock<Sample32> block(HostBlock<Sample32>::noise(channels, 8, 9));
    // The buffers still hold 8 samples; only the declared count is negative.
    block.data.numSamples = -1;
    EXPECT_EQ(splitter.process(block.data, preparedSize, kSample32, *fake), kInvalidArgument);
    EXPECT_TRUE(fake->calls.empty());
}

// More buses or channels than the pieces have room for: nothing reaches the processor, and
// the host gets silence for the whole block, not what was in its buffers.
TEST(OversizedBlockSplitter, ABlockBeyondTheBusBoundsIsAnsweredWithSilence)
{
    // 129 samples, which would split into three pieces.
    const auto numSamples = 2 * preparedSize + 1;
    struct LayoutCase
    {
        const char* name;
        int buses;
        int channelsPerBus;
    };
    const LayoutCase layouts[]{
        {"too many buses", OversizedBlockSplitter::maxBuses + 1, 1},
        {"too many channels", 1, OversizedBlockSplitter::maxChannels + 1},
    };
    for (const auto& layout : layouts)
    {
        SCOPED_TRACE(layout.name);
        // Every sample starts at 1.0, so a zero afterwards shows that the splitter wrote silence.
        std::vector<std::vector<Sample32>> buffers(
            static_cast<std::size_t>(layout.buses * layout.channelsPerBus),
            std::vector<Sample32>(numSamples, 1.0f));
        std::vector<Sample32*> pointers;
        for (auto& buffer : buffers)
            pointers.push_back(buffer.data());
        std::vector<AudioBusBuffers> buses(static_cast<std::size_t>(layout.buses));
        for (std::size_t bus = 0; bus < buses.size(); ++bus)
        {
            buses[bus].numChannels = layout.channelsPerBus;
            // All buses share one pointer array; bus b starts at pointer b times channelsPerBus.
            buses[bus].channelBuffers32 =
                pointers.data() + bus * static_cast<std::size_t>(layout.channelsPerBus);
        }
        // Only output buses are given; there are no inputs.
        ProcessData data;
        data.numSamples = numSamples;
        data.numOutputs = layout.buses;
        data.outputs = buses.data();

        OwnedFake fake;
        OversizedBlockSplitter splitter;
        // Refused with kResultFalse before any piece reaches the processor.
        EXPECT_EQ(splitter.process(data, preparedSize, kSample32, *fake), kResultFalse);
        EXPECT_TRUE(fake->calls.empty());
        for (const auto& buffer : buffers)
            EXPECT_TRUE(
                std::all_of(buffer.begin(), buffer.end(), [](auto sample) { return sample == 0.0f; }));
    }
}
