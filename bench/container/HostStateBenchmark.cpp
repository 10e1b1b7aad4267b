// Saving and restoring the host's state after a restore of a state of the plug-in's own, and of
// states a host handed back filled up to the bound of outside text with what the plug-in does
// not know. "bytes" is the size of the state restored, "savedBytes" of the state saved from it.
#include "PluginProcessor.h"
#include "QVTextBounds.h"
#include "StoredState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
enum Stored
{
    own,
    unknownAttributeNames,
    unknownElements,
    quotesInsideSingleQuotes
};

juce::MemoryBlock saved(PluginProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation(block);
    return block;
}

void restore(PluginProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation(block.getData(), static_cast<int>(block.getSize()));
}

std::unique_ptr<PluginProcessor> makeProcessor()
{
    // Every processor starts an update check; keep it on this machine.
    setenv("VENTREX_UPDATE_URL", "http://127.0.0.1:9/VentrexRackcurrentVersion.json", 0);
    auto processor = std::make_unique<PluginProcessor>();
    juce::Random random(3);
    for (auto* parameter : processor->getParameters())
        parameter->setValueNotifyingHost(random.nextFloat());
    processor->presetPath = "/presets/User/Lead.preset";
    return processor;
}

// The processor's own state, or that state with the content of the given kind added up to just
// inside the bound, as binary XML.
juce::MemoryBlock hostBlobOf(PluginProcessor& processor, Stored kind)
{
    const auto ownState = saved(processor);
    if (kind == own)
        return ownState;

    const auto text =
        juce::AudioProcessor::getXmlFromBinary(ownState.getData(), static_cast<int>(ownState.getSize()))
            ->toString(juce::XmlElement::TextFormat().singleLine());
    const auto rootEnd =
        text.indexOf("<Parameters") + text.substring(text.indexOf("<Parameters")).indexOf(">");
    const auto room = static_cast<int>(QVTextBounds::maximumDocumentBytes) - 64 - text.length();

    juce::MemoryOutputStream added;
    if (kind == unknownAttributeNames)
        for (int index = 0; static_cast<int>(added.getDataSize()) + 12 < room; ++index)
            added << " a" << juce::String::toHexString(index * 7919) << "=\"\"";
    else if (kind == quotesInsideSingleQuotes)
        added << " note='" << juce::String::repeatedString("\"", room - 8) << "'";

    juce::MemoryOutputStream hostile;
    hostile << text.substring(0, rootEnd) << added.toString() << ">";
    if (kind == unknownElements)
        hostile << juce::String::repeatedString("<Unknown note=\"x\"/>", room / 19);
    hostile << text.substring(rootEnd + 1);

    return storedState::hostBlobOfText(hostile.toString());
}

// getStateInformation on a processor that last restored the given state: what every later save
// of the host's project costs.
void saveAfterRestoring(benchmark::State& state)
{
    const auto processor = makeProcessor();
    const auto stored = hostBlobOf(*processor, static_cast<Stored>(state.range(0)));
    restore(*processor, stored);

    juce::MemoryBlock block;
    for (auto _ : state)
    {
        block.reset();
        processor->getStateInformation(block);
        benchmark::DoNotOptimize(block.getData());
    }
    state.counters["bytes"] = static_cast<double>(stored.getSize());
    state.counters["savedBytes"] = static_cast<double>(block.getSize());
}

void restoreStored(benchmark::State& state)
{
    const auto processor = makeProcessor();
    const auto stored = hostBlobOf(*processor, static_cast<Stored>(state.range(0)));
    for (auto _ : state)
        restore(*processor, stored);
    state.counters["bytes"] = static_cast<double>(stored.getSize());
}

void storedKinds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->DenseRange(own, quotesInsideSingleQuotes)->ArgName("stored")->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(saveAfterRestoring)->Apply(storedKinds);
BENCHMARK(restoreStored)->Apply(storedKinds);
