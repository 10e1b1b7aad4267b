// The preset name in the header painted at rest and while it slides, for names far
// longer than the label. Memory is the process's peak: run one benchmark at a time
// (--benchmark_filter) to read it.
#include "ProcessUsage.h"
#include "QVFonts.h"
#include "QVScrollableLabel.h"

#include <benchmark/benchmark.h>

namespace
{
// The preset label's place in the bar at the header's base size, and its font.
class NameLabel : public QVScrollableLabel
{
public:
    explicit NameLabel(int characters)
    {
        setFont(QVFonts::make(QVFonts::interLightItalic(), 25.625f).withExtraKerningFactor(0.15f));
        setSize(291, 41);
        setText("*" + juce::String::repeatedString("Lead ", characters / 5), juce::dontSendNotification);
    }

    void paintAt(float progress, juce::Image& image)
    {
        scrollProgress = progress;
        juce::Graphics g(image);
        paintEntireComponent(g, false);
    }
};

// One step of the slide after another, as the label's timer paints them; each step draws the
// text at a new place.
void paintTheNameSliding(benchmark::State& state)
{
    NameLabel label(static_cast<int>(state.range(0)));
    juce::Image image(juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
    label.paintAt(0.0f, image); // finds that the name overflows
    int step = 0;
    for (auto _ : state)
    {
        step = step % 51 + 1;
        label.paintAt(static_cast<float>(step) * QVScrollableLabel::scrollStep, image);
    }
    state.counters["characters"] = static_cast<double>(label.getText().length());
    state.counters["peakMB"] = ProcessUsage::now().peakResidentMegabytes;
}

// Painting at rest, as every repaint of the header does.
void paintTheNameAtRest(benchmark::State& state)
{
    NameLabel label(static_cast<int>(state.range(0)));
    juce::Image image(juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
    for (auto _ : state)
        label.paintAt(0.0f, image);
    state.counters["characters"] = static_cast<double>(label.getText().length());
    state.counters["peakMB"] = ProcessUsage::now().peakResidentMegabytes;
}

// Name lengths: a long file name's, then ones only a host's state could hold.
void nameLengths(benchmark::internal::Benchmark* benchmark)
{
    for (const int characters : {100, 10000, 100000, 1000000})
        benchmark->Arg(characters);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(paintTheNameSliding)->Apply(nameLengths);
BENCHMARK(paintTheNameAtRest)->Apply(nameLengths);
