// The whole editor (frame and rack) as a host uses it, headless: built, laid out and painted
// once; resized step by step; left open with nothing happening.
#include "IdleMessageLoop.h"
#include "PluginProcessor.h"
#include "ProcessUsage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void openAndPaint(juce::AudioProcessor& processor)
{
    const std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditor());
    const auto snapshot = editor->createComponentSnapshot(editor->getLocalBounds());
    benchmark::DoNotOptimize(snapshot.getPixelData());
}

// Nothing else holds the editor's pictures: each opening decodes them.
void openEditor(benchmark::State& state)
{
    PluginProcessor processor;
    for (auto _ : state)
        openAndPaint(processor);
}

// A second window of the same plug-in: the open one's pictures serve the new one.
void openSecondEditor(benchmark::State& state)
{
    PluginProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> first(processor.createEditor());
    for (auto _ : state)
        openAndPaint(processor);
}

// One step of a corner drag: the window a few pixels wider or narrower, as the corner makes it
// dozens of times a second, on the message thread. The window ends at the size it opened at,
// which it stores as it closes.
void resizeStep(benchmark::State& state)
{
    PluginProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditor());
    const auto width = editor->getWidth();
    const auto height = editor->getHeight();
    auto wider = false;
    for (auto _ : state)
    {
        wider = !wider;
        editor->setSize(width + (wider ? 21 : 0), height + (wider ? 6 : 0));
    }
    editor->setSize(width, height);
}

// The editor left open with nothing happening, headless: how many messages its timers send
// the message thread a second, how often the process's threads wake, and the share of one
// core it uses. The parameter tree's own timer first slows down to its idle pace.
void idleEditor(benchmark::State& state)
{
    constexpr int settleMilliseconds = 8000;
    constexpr int measuredMilliseconds = 5000;
    PluginProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditor());
    deliverMessagesAsleepFor(settleMilliseconds);

    for (auto _ : state)
    {
        const auto before = ProcessUsage::now();
        const auto messages = deliverMessagesAsleepFor(measuredMilliseconds);
        const auto after = ProcessUsage::now();
        constexpr auto seconds = measuredMilliseconds / 1000.0;
        state.counters["messages_per_s"] = messages / seconds;
        state.counters["wakeups_per_s"] =
            static_cast<double>(after.contextSwitches - before.contextSwitches) / seconds;
        state.counters["cpu_pct"] = 100.0 * (after.cpuSeconds - before.cpuSeconds) / seconds;
    }
}
} // namespace

BENCHMARK(openEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(openSecondEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(resizeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(idleEditor)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
