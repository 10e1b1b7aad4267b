// Loading the favourites list at start-up and on every opening of the preset menu, for
// lists far longer than anyone marks by hand.
#include "QVPresetManager.h"
#include "TestProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int factoryCount = 73;
constexpr int userPresetCount = 1000;

// A data folder whose favourites file holds the given number of entries, factory and user
// presets in random order (so with many duplicates), every one of which still exists.
class FavouritesFixture
{
public:
    explicit FavouritesFixture(int entries)
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getChildFile("ventrex-favourites-bench-" + juce::Uuid().toString()))
    {
        const auto userFolder = folder.getChildFile("Presets").getChildFile("User");
        userFolder.createDirectory();

        juce::StringArray factoryTexts, paths;
        for (int index = 0; index < factoryCount; ++index)
        {
            const auto title = "Factory " + juce::String(index + 1);
            factoryTexts.add("<Parameters presetName=\"" + title + "\"/>");
            paths.add("$FACTORY/" + title + ".preset");
        }
        for (int index = 0; index < userPresetCount; ++index)
        {
            const auto file = userFolder.getChildFile("User " + juce::String(index + 1) + ".preset");
            file.replaceWithText("<Parameters/>");
            paths.add(file.getFullPathName());
        }

        juce::Random random(entries);
        juce::MemoryOutputStream text;
        text << "[\r\n";
        for (int entry = 0; entry < entries; ++entry)
            text << "  \"" << paths[random.nextInt(paths.size())]
                 << (entry + 1 < entries ? "\",\r\n" : "\"\r\n");
        text << "]";
        folder.getChildFile("FavouritePresets.qv").replaceWithData(text.getData(), text.getDataSize());

        manager = std::make_unique<QVPresetManager>(*processor.tree, presetPath, folder);
        manager->factoryPresets.setPresetTexts(factoryTexts);
    }

    ~FavouritesFixture()
    {
        manager.reset();
        folder.deleteRecursively(false);
    }

    QVPresetManager& get() { return *manager; }

private:
    juce::File folder;
    TestProcessor processor;
    juce::Value presetPath{juce::var(juce::String())};
    std::unique_ptr<QVPresetManager> manager;
};

void loadFavourites(benchmark::State& state)
{
    const auto entries = static_cast<int>(state.range(0));
    FavouritesFixture fixture(entries);
    for (auto _ : state)
    {
        fixture.get().loadFavouritePresets();
        if (fixture.get().favouritePresets.size() != entries)
            state.SkipWithError("entries were lost");
    }
    state.counters["entries"] = entries;
}
} // namespace

BENCHMARK(loadFavourites)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
