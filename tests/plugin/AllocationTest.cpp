#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Every heap allocation of the test program passes through these; the ones made by a
// thread while it is counting are counted.
namespace
{
thread_local bool countingHere = false;
thread_local long allocationsHere = 0;

void* allocate(std::size_t size)
{
    if (countingHere)
        ++allocationsHere;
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
struct AllocationCounter
{
    AllocationCounter()
    {
        allocationsHere = 0;
        countingHere = true;
    }
    ~AllocationCounter() { countingHere = false; }
    long count() const { return allocationsHere; }
};

using Layout = ProcessorHarness::Layout;

class AllocationTest : public testing::TestWithParam<std::tuple<Layout, bool, bool, bool>>
{
};

template <typename Sample> long allocationsWhileProcessing(ProcessorHarness& harness, int maximumBlockSize)
{
    juce::AudioBuffer<Sample> buffer(juce::jmax(harness.numInputs(), harness.numOutputs()), maximumBlockSize);
    juce::MidiBuffer midi;
    juce::Random random(7);
    const int sizes[]{maximumBlockSize, 1, 17, maximumBlockSize / 2, 0, maximumBlockSize};
    // Starting the transport resets the processor on the audio thread as well.
    FakePlayHead playHead;
    harness.processor->setPlayHead(&playHead);

    const AllocationCounter counter;
    for (const auto size : sizes)
    {
        playHead.playing = !playHead.playing;
        buffer.setSize(buffer.getNumChannels(), size, false, false, true);
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < size; ++i)
                buffer.setSample(channel, i, static_cast<Sample>(random.nextFloat() - 0.5f));
        harness.processor->processBlock(buffer, midi);
        harness.processor->processBlockBypassed(buffer, midi);
    }
    const auto count = counter.count();
    harness.processor->setPlayHead(nullptr);
    return count;
}
} // namespace

TEST(AllocationCounterTest, CountsAllocationsOfThisThread)
{
    const AllocationCounter counter;
    const auto memory = std::make_unique<std::vector<int>>(1000);
    EXPECT_GE(counter.count(), 2);
}

TEST_P(AllocationTest, ProcessingAllocatesNothingOncePrepared)
{
    const auto& [layout, doublePrecision, bypassed, midSide] = GetParam();
    constexpr int maximumBlockSize = 1024;
    ProcessorHarness harness(layout, 48000.0, maximumBlockSize);
    harness.set("bypass", bypassed ? 1.0f : 0.0f);
    harness.set("midSide", midSide ? 1.0f : 0.0f);
    harness.set("amp2", 0.0f);

    const auto allocations = doublePrecision ? allocationsWhileProcessing<double>(harness, maximumBlockSize)
                                             : allocationsWhileProcessing<float>(harness, maximumBlockSize);
    EXPECT_EQ(allocations, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndPrecision, AllocationTest,
                         testing::Combine(testing::Values(Layout::monoToMono, Layout::monoToStereo,
                                                          Layout::stereoToStereo),
                                          testing::Bool(), testing::Bool(), testing::Bool()));
