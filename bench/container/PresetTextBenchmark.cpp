// Reading texts that come from outside: a host's state and user presets whose attributes are
// made of character references, and the other shapes that cost JUCE's XML parser most.
// A text the bounds refuse costs only the check; "admitted" tells which case was measured.
#include "QVPresetComparison.h"
#include "QVPresetFile.h"
#include "QVPresetManager.h"
#include "QVTextBounds.h"
#include "TestProcessor.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{
// "<a" written out is "&lt;a": five bytes and one reference each, as in the host state of the
// report (838,000 of them, 4.19 MB).
juce::String referencesText(int count)
{
    return juce::String::repeatedString("<a", count);
}

std::unique_ptr<juce::XmlElement> presetElement(const juce::String& name, const juce::String& company)
{
    auto xml = std::make_unique<juce::XmlElement>(QVPresetFile::rootTag);
    xml->setAttribute("presetName", name);
    xml->setAttribute("companyName", company);
    for (const auto* id : {"amp1", "bypass", "drive1", "input"})
    {
        auto* param = xml->createNewChildElement("PARAM");
        param->setAttribute("id", id);
        param->setAttribute("value", 1.0);
    }
    return xml;
}

juce::File temporaryFolder()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory)
        .getChildFile("ventrex-preset-text-bench-" + juce::Uuid().toString());
}

// What QVProcessor::setStateInformation does before it hands the state over.
void restoreHostState(benchmark::State& state)
{
    const auto references = static_cast<int>(state.range(0));
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary(*presetElement(referencesText(references), "Quovane"), blob);

    bool admitted = false;
    for (auto _ : state)
    {
        juce::ValueTree restored;
        admitted = QVTextBounds::admitsBinaryXml(blob.getData(), static_cast<int>(blob.getSize()));
        if (admitted)
            if (const auto xml =
                    juce::AudioProcessor::getXmlFromBinary(blob.getData(), static_cast<int>(blob.getSize())))
                restored = juce::ValueTree::fromXml(*xml);
        benchmark::DoNotOptimize(restored);
    }
    state.counters["bytes"] = static_cast<double>(blob.getSize());
    state.counters["admitted"] = admitted;
}

// A user preset whose file name matches its name, so that the scan leaves it as it is and
// reads it again at every start and every opening of the preset menu; the preset label
// reads it after every change while it is the current preset.
class HostilePreset
{
public:
    explicit HostilePreset(int references) : folder(temporaryFolder())
    {
        userFolder().createDirectory();
        file = userFolder().getChildFile("Hostile.preset");
        QVPresetFile::write(*presetElement("Hostile", referencesText(references)), file);
    }
    ~HostilePreset() { folder.deleteRecursively(false); }

    juce::File userFolder() const { return folder.getChildFile("Presets").getChildFile("User"); }

    juce::File folder;
    juce::File file;
};

void readUserPreset(benchmark::State& state)
{
    const HostilePreset preset(static_cast<int>(state.range(0)));
    bool admitted = false;
    for (auto _ : state)
    {
        const auto xml = QVPresetFile::read(preset.file);
        admitted = xml != nullptr;
        benchmark::DoNotOptimize(xml);
    }
    state.counters["bytes"] = static_cast<double>(preset.file.getSize());
    state.counters["admitted"] = admitted;
}

// The preset label's comparison after a parameter change, with that preset current.
void compareWithCurrentPreset(benchmark::State& state)
{
    const HostilePreset preset(static_cast<int>(state.range(0)));
    TestProcessor processor;
    juce::Value presetPath{juce::var(preset.file.getFullPathName())};
    QVPresetManager manager(*processor.tree, presetPath, preset.folder);
    manager.presetName = "Hostile";

    bool admitted = false;
    for (auto _ : state)
    {
        const auto reference = QVPresetComparison::referencePreset(manager);
        admitted = reference.isValid();
        benchmark::DoNotOptimize(QVPresetComparison::matches(reference, processor.tree->copyState()));
    }
    state.counters["bytes"] = static_cast<double>(preset.file.getSize());
    state.counters["admitted"] = admitted;
}

// The costliest shapes of text just inside the size bound, as a preset file would hold them.
juce::String worstShape(int shape, juce::int64 bytes)
{
    juce::MemoryOutputStream text;
    switch (shape)
    {
    case 0: // one value of references and characters taking turns: two appends per reference
        text << "<Parameters presetName=\"";
        while (text.getDataSize() + 8 < static_cast<size_t>(bytes))
            text << "a&lt;";
        text << "\"/>";
        break;
    case 1: // distinct attribute names, each a new entry in JUCE's pool of names
        text << "<Parameters";
        for (int index = 0; text.getDataSize() + 16 < static_cast<size_t>(bytes); ++index)
            text << " a" << juce::String::toHexString(index * 7919) << "=\"\"";
        text << "/>";
        break;
    default: // distinct element names
        text << "<Parameters>";
        for (int index = 0; text.getDataSize() + 32 < static_cast<size_t>(bytes); ++index)
            text << "<e" << juce::String::toHexString(index * 7919) << "/>";
        text << "</Parameters>";
        break;
    }
    return text.toUTF8();
}

void parseWorstShapeAtTheBound(benchmark::State& state)
{
    const auto text = worstShape(static_cast<int>(state.range(0)), QVTextBounds::maximumDocumentBytes);
    bool admitted = false;
    for (auto _ : state)
    {
        juce::ValueTree tree;
        admitted = QVTextBounds::admits(text, QVTextBounds::Syntax::xml);
        if (admitted)
            if (const auto xml = juce::XmlDocument::parse(text))
                tree = juce::ValueTree::fromXml(*xml);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["bytes"] = static_cast<double>(text.getNumBytesAsUTF8());
    state.counters["admitted"] = admitted;
}

// Number of references: 4.19 MB (the report's host state), 2 MB, 1 MB, 250 kB.
void referenceCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : {838000, 400000, 200000, 50000})
        benchmark->Arg(count);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
} // namespace

BENCHMARK(restoreHostState)->Apply(referenceCounts);
BENCHMARK(readUserPreset)->Apply(referenceCounts);
BENCHMARK(compareWithCurrentPreset)->Apply(referenceCounts);
BENCHMARK(parseWorstShapeAtTheBound)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
