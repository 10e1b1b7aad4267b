// Opening the whole editor (frame and rack) as a host does, headless: the editor and its
// controls built, laid out and painted once.
#include "PluginProcessor.h"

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
} // namespace

BENCHMARK(openEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(openSecondEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(resizeStep)->Unit(benchmark::kMicrosecond);
