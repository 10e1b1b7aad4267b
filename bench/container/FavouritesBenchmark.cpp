// Loading the favourites list at start-up and on every opening of the preset menu, and
// saving it from the heart, for lists far longer than anyone marks by hand.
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
        for (int entry = 0; entry < entries; ++entry)
            written.add(paths[random.nextInt(paths.size())]);
        write(written);

        manager = std::make_unique<QVPresetManager>(*processor.tree, presetPath, folder);
        manager->factoryPresets.setPresetTexts(factoryTexts);
    }

    ~FavouritesFixture()
    {
        manager.reset();
        folder.deleteRecursively(false);
    }

    QVPresetManager& get() { return *manager; }

    // Replaces the favourites file with the given entries.
    void write(const juce::StringArray& entries) const
    {
        juce::MemoryOutputStream text;
        text << "[\r\n";
        for (int entry = 0; entry < entries.size(); ++entry)
            text << "  \"" << entries[entry] << (entry + 1 < entries.size() ? "\",\r\n" : "\"\r\n");
        text << "]";
        folder.getChildFile("FavouritePresets.qv").replaceWithData(text.getData(), text.getDataSize());
    }

    juce::File userPreset() const
    {
        return folder.getChildFile("Presets").getChildFile("User").getChildFile("User 1.preset");
    }

    juce::StringArray written;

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

// A click on the heart: the list is read again, the current preset added or removed, and
// the list saved.
void toggleHeart(benchmark::State& state)
{
    const auto entries = static_cast<int>(state.range(0));
    FavouritesFixture fixture(entries);
    fixture.get().presetPath = fixture.userPreset().getFullPathName();
    bool favourite = !fixture.get().isFavouritePreset();
    for (auto _ : state)
    {
        fixture.get().setCurrentPresetFavourite(favourite);
        favourite = !favourite;
    }
    state.counters["entries"] = entries;
}

// Opening the preset menu while the list names a preset that was deleted: the list is read,
// the entry dropped and the list saved.
void loadFavouritesWithADeletedPreset(benchmark::State& state)
{
    const auto entries = static_cast<int>(state.range(0));
    FavouritesFixture fixture(entries);
    auto withDeleted = fixture.written;
    withDeleted.add(fixture.userPreset().getSiblingFile("Deleted.preset").getFullPathName());
    for (auto _ : state)
    {
        state.PauseTiming();
        fixture.write(withDeleted);
        state.ResumeTiming();
        fixture.get().loadFavouritePresets();
        if (fixture.get().favouritePresets.size() != entries)
            state.SkipWithError("the deleted preset was kept");
    }
    state.counters["entries"] = entries;
}

// The lengths of the report: 1,000 favourites took 36 ms to save, 20,000 took 13.7 s.
void savedListLengths(benchmark::internal::Benchmark* benchmark)
{
    for (const int entries : {1000, 10000, 20000, 100000})
        benchmark->Arg(entries);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(loadFavourites)->Arg(30000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(toggleHeart)->Apply(savedListLengths);
BENCHMARK(loadFavouritesWithADeletedPreset)->Apply(savedListLengths);

int main(int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
