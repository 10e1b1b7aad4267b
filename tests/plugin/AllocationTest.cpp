#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <new>

// Every heap allocation of the test program is seen here: the C allocator's entries (which
// JUCE's HeapBlock, and so every AudioBuffer and Array, uses directly) and, through them,
// operator new. The ones made by a thread while it is counting are counted.
namespace
{
thread_local bool countingHere = false;
thread_local long allocationsHere = 0;

void noteAllocation() noexcept
{
    if (countingHere)
        ++allocationsHere;
}
} // namespace

extern "C"
{
    void* __libc_malloc(std::size_t size);
    void* __libc_calloc(std::size_t count, std::size_t size);
    void* __libc_realloc(void* memory, std::size_t size);
    void* __libc_memalign(std::size_t alignment, std::size_t size);

    void* malloc(std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc(count, size);
    }

    void* realloc(void* memory, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_realloc(memory, size);
    }

    void* memalign(std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign(alignment, size);
    }

    int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        *memory = __libc_memalign(alignment, size);
        return *memory != nullptr ? 0 : ENOMEM;
    }
}

namespace
{
void* allocate(std::size_t size)
{
    if (auto* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
// Counts the allocations of this thread inside the code it is handed.
class AllocationCounter
{
public:
    template <typename Code> void count(Code&& code)
    {
        const auto before = allocationsHere;
        countingHere = true;
        code();
        countingHere = false;
        counted += allocationsHere - before;
    }

    long total() const { return counted; }

private:
    long counted = 0;
};

using Layout = ProcessorHarness::Layout;

class AllocationTest : public testing::TestWithParam<std::tuple<Layout, bool, bool, bool>>
{
};

// Moves what a host or the editor moves between blocks: the gains (glides) and the unit
// switches (fades in and out, and a fade that runs out to idle).
void moveParameters(ProcessorHarness& harness, int block)
{
    harness.set("input", block % 2 == 0 ? 0.5f : 2.0f);
    harness.set("output", block % 3 == 0 ? 1.5f : 0.75f);
    const auto unitsOn = block < 2 || block >= 30;
    for (const auto* id : {"bypass1", "bypass2", "bypassOstrine1", "bypassOstrine2"})
        harness.set(id, unitsOn ? 1.0f : 0.0f);
}

template <typename Sample>
long allocationsWhileProcessing(ProcessorHarness& harness, int maximumBlockSize, bool unitsRun)
{
    juce::AudioBuffer<Sample> buffer(juce::jmax(harness.numInputs(), harness.numOutputs()), maximumBlockSize);
    juce::MidiBuffer midi;
    juce::Random random(7);
    const int sizes[]{maximumBlockSize, 1, 17, maximumBlockSize / 2, 0, maximumBlockSize};
    // Starting the transport resets the processor on the audio thread as well.
    FakePlayHead playHead;
    harness.processor->setPlayHead(&playHead);

    // Long enough for a unit switched off to fade out completely and back in.
    AllocationCounter counter;
    for (int block = 0; block < 36; ++block)
    {
        const auto size = sizes[block % static_cast<int>(std::size(sizes))];
        moveParameters(harness, block);
        playHead.playing = block % 4 < 2;
        buffer.setSize(buffer.getNumChannels(), size, false, false, true);
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < size; ++i)
                buffer.setSample(channel, i, static_cast<Sample>(random.nextFloat() - 0.5f));
        counter.count(
            [&]
            {
                harness.processor->processBlock(buffer, midi);
                harness.processor->processBlockBypassed(buffer, midi);
            });
        if (unitsRun && block == 29)
            EXPECT_FALSE(harness.processor->graph.ostrineModule.envelopes[0]->isActive())
                << "the switched-off unit faded out completely";
    }
    harness.processor->setPlayHead(nullptr);
    return counter.total();
}
} // namespace

TEST(AllocationCounterTest, CountsAllocationsOfThisThread)
{
    AllocationCounter counter;
    counter.count([] { const auto memory = std::make_unique<std::vector<int>>(1000); });
    EXPECT_GE(counter.total(), 2);
}

// JUCE's buffers and arrays take their memory from the C allocator, not from operator new.
TEST(AllocationCounterTest, CountsBufferMemoryToo)
{
    AllocationCounter counter;
    counter.count([] { juce::AudioBuffer<float> buffer(2, 512); });
    EXPECT_GE(counter.total(), 1);
    const auto afterBuffer = counter.total();
    juce::Array<int> values;
    counter.count([&] { values.add(1); });
    EXPECT_GT(counter.total(), afterBuffer);
}

TEST_P(AllocationTest, ProcessingAllocatesNothingOncePrepared)
{
    const auto& [layout, doublePrecision, bypassed, midSide] = GetParam();
    constexpr int maximumBlockSize = 1024;
    ProcessorHarness harness(layout, 48000.0, maximumBlockSize);
    harness.set("bypass", bypassed ? 1.0f : 0.0f);
    harness.set("midSide", midSide ? 1.0f : 0.0f);
    harness.set("amp2", 0.0f);

    const auto allocations = doublePrecision
                                 ? allocationsWhileProcessing<double>(harness, maximumBlockSize, !bypassed)
                                 : allocationsWhileProcessing<float>(harness, maximumBlockSize, !bypassed);
    EXPECT_EQ(allocations, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndPrecision, AllocationTest,
                         testing::Combine(testing::Values(Layout::monoToMono, Layout::monoToStereo,
                                                          Layout::stereoToStereo),
                                          testing::Bool(), testing::Bool(), testing::Bool()));
