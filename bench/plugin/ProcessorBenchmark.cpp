// The whole rack processor, stereo at 48 kHz, as a host drives it block by block.
#include "NonFiniteInputGuard.h"
#include "PerSampleCounters.h"
#include "PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
// The rate every rack is prepared at, and the one passed to reportPerSample together with the
// number of processed samples.
constexpr double sampleRate = 48000.0;

// Each enumerator indexes settingNames and travels through state.range(0), so a new setting must
// take the same place in both.
enum Setting
{
    ostrineBoth,
    krx1Both,
    midSide,
    bypassed,
    ostrineTail,
    krx1Tail
};

const char* const settingNames[]{
    "Ostrine both (default)",       "KRX-1 both", "mid/side", "bypass", "Ostrine both, 10 s into silence",
    "KRX-1 both, 10 s into silence"};

// The tails decay towards nothing after loud input; they must cost no more than the settled
// cases with input.
constexpr double tailSeconds = 10.0;

// A processor prepared for one setting and block size, with a fixed stereo input block. The
// constructor sets parameters, prepares, runs a quarter second of blocks and, for the tail
// settings, ten seconds of silence, so the timed loops measure only processBlock.
struct PreparedRack
{
    PreparedRack(Setting setting, int blockSize) : buffer(2, blockSize)
    {
        // Raw values are converted to the 0..1 range that setValueNotifyingHost takes.
        const auto set = [this](const char* id, float raw)
        {
            auto* parameter = processor->valueTreeState->getParameter(id);
            parameter->setValueNotifyingHost(parameter->convertTo0to1(raw));
        };
        // Both KRX-1 cases get the same parameters, so the tail case settles from the same state
        // as the case with input.
        if (setting == krx1Both || setting == krx1Tail)
        {
            set("amp1", 0.0f);
            set("amp2", 0.0f);
            set("drive1", 0.6f);
            set("drive2", 0.6f);
        }
        if (setting == midSide)
            set("midSide", 1.0f);
        if (setting == bypassed)
            set("bypass", 1.0f);

        processor->prepareToPlay(sampleRate, blockSize);
        // The input is planar: channel c's block starts at c * blockSize, for example at 512 for
        // channel 1 with 512-sample blocks, which processBlock relies on. Channel 1's sine runs at
        // twice channel 0's frequency.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                input.push_back(0.3 * std::sin(0.01 * i * (channel + 1)));
        // Past the fades, so the units run at full level.
        for (int i = 0; i < static_cast<int>(sampleRate * 0.25) / blockSize + 1; ++i)
            processBlock();

        // Integer division drops the remainder: at 512 samples, 480000 / 512 gives 937 blocks, a
        // little under ten seconds.
        if (setting == ostrineTail || setting == krx1Tail)
        {
            // Zeroing the input in place means the timed blocks that follow are also fed silence.
            std::fill(input.begin(), input.end(), 0.0);
            for (int i = 0; i < static_cast<int>(sampleRate * tailSeconds) / blockSize; ++i)
                processBlock();
        }
    }

    // The buffer is refilled before each call because processBlock writes its output into it;
    // without the copy each block would process the previous block's output.
    void processBlock()
    {
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom(channel, 0, input.data() + channel * buffer.getNumSamples(),
                            buffer.getNumSamples());
        processor->processBlock(buffer, midi);
    }

    // A default member initialiser, so the processor exists before the constructor body's set
    // calls use it.
    std::unique_ptr<PluginProcessor> processor = std::make_unique<PluginProcessor>();
    juce::AudioBuffer<double> buffer;
    juce::MidiBuffer midi;
    std::vector<double> input;
};

// Times whole blocks for each setting and block size; the steady_clock span around the loop goes
// to reportPerSample with the sample count.
void wholeProcessor(benchmark::State& state)
{
    const auto setting = static_cast<Setting>(state.range(0));
    const auto blockSize = static_cast<int>(state.range(1));
    PreparedRack rack(setting, blockSize);
    state.SetLabel(settingNames[setting]);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        rack.processBlock();
        benchmark::DoNotOptimize(rack.buffer.getReadPointer(0));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Items count samples per channel, not both channels together.
    state.SetItemsProcessed(state.iterations() * blockSize);
    reportPerSample(state, static_cast<double>(state.iterations()) * blockSize, elapsed, sampleRate);
}

// A time summed over the benchmark's iterations, in nanoseconds per iteration.
double nanosecondsPerIteration(std::chrono::steady_clock::duration total, const benchmark::State& state)
{
    // 2 s summed over 1,000,000 iterations gives 2 * 1e9 / 1e6 = 2000 ns.
    return std::chrono::duration<double>(total).count() * 1e9 / static_cast<double>(state.iterations());
}

// Time of a block spent outside the units' own computation: parameter routing, gains, envelopes
// and copies. The units alone are copies of the rack's two instances, in the same state, run as
// the rack runs them: side by side.
template <typename Unit, typename Module>
double unitsNanosecondsPerBlock(const Module& module, benchmark::State& state, PreparedRack& rack,
                                std::chrono::steady_clock::duration& wholeTime)
{
    // Copy-constructed from the rack's two instances after the warm-up, so they start from the
    // rack's state. A dynamic_cast to a reference throws std::bad_cast if a dsp is of another
    // type.
    Unit units[2]{dynamic_cast<const Unit&>(*module.dsps[0]), dynamic_cast<const Unit&>(*module.dsps[1])};
    const auto blockSize = rack.buffer.getNumSamples();
    // A separate buffer, so the units' output never reaches the rack's buffer.
    juce::AudioBuffer<double> unitBuffer(2, blockSize);

    using Clock = std::chrono::steady_clock;
    Clock::duration unitTime{};
    // The rack block and the units' block are timed apart. The rack's time goes to the caller
    // through wholeTime, and copying the input into unitBuffer counts as unit time.
    for (auto _ : state)
    {
        const auto start = Clock::now();
        rack.processBlock();
        const auto afterRack = Clock::now();
        for (int channel = 0; channel < 2; ++channel)
            unitBuffer.copyFrom(channel, 0, rack.input.data() + channel * blockSize, blockSize);
        double* samples[2]{unitBuffer.getWritePointer(0), unitBuffer.getWritePointer(1)};
        // The same pointers serve as input and output, so the units run in place.
        Unit::computeTwo(units[0], units[1], blockSize, samples, samples);
        const auto afterUnits = Clock::now();
        benchmark::DoNotOptimize(unitBuffer.getReadPointer(0));
        wholeTime += afterRack - start;
        unitTime += afterUnits - afterRack;
    }
    return nanosecondsPerIteration(unitTime, state);
}

// Whole-block and unit-only times from the same iterations. A whole of 10000 ns with units of 7000
// ns gives 30 % outside the units.
void shareOutsideTheUnits(benchmark::State& state)
{
    const auto setting = static_cast<Setting>(state.range(0));
    PreparedRack rack(setting, static_cast<int>(state.range(1)));
    state.SetLabel(settingNames[setting]);
    auto& graph = rack.processor->graph;
    std::chrono::steady_clock::duration wholeTime{};
    // Every setting but krx1Both times the Ostrine units; only ostrineBoth and krx1Both are
    // registered.
    const auto units =
        setting == krx1Both
            ? unitsNanosecondsPerBlock<dspVXKrx1>(graph.krx1Module, state, rack, wholeTime)
            : unitsNanosecondsPerBlock<dspVXOstrine>(graph.ostrineModule, state, rack, wholeTime);
    const auto whole = nanosecondsPerIteration(wholeTime, state);
    state.counters["whole_ns_per_block"] = whole;
    state.counters["units_ns_per_block"] = units;
    state.counters["share_outside_units_pct"] = 100.0 * (whole - units) / whole;
}

// A bypassed block against a processed one with the default settings, measured side by side
// so that both see the same machine: the share should stay well under a fifth.
void bypassedShareOfDefault(benchmark::State& state)
{
    const auto blockSize = static_cast<int>(state.range(0));
    // Both racks are settled before the loop, and alternate within each iteration.
    PreparedRack processed(ostrineBoth, blockSize);
    PreparedRack bypassedRack(bypassed, blockSize);

    using Clock = std::chrono::steady_clock;
    Clock::duration processedTime{};
    Clock::duration bypassedTime{};
    for (auto _ : state)
    {
        const auto start = Clock::now();
        processed.processBlock();
        const auto afterProcessed = Clock::now();
        bypassedRack.processBlock();
        const auto afterBypassed = Clock::now();
        benchmark::DoNotOptimize(processed.buffer.getReadPointer(0));
        benchmark::DoNotOptimize(bypassedRack.buffer.getReadPointer(0));
        processedTime += afterProcessed - start;
        bypassedTime += afterBypassed - afterProcessed;
    }
    const auto processedNanoseconds = nanosecondsPerIteration(processedTime, state);
    const auto bypassedNanoseconds = nanosecondsPerIteration(bypassedTime, state);
    state.counters["default_ns_per_block"] = processedNanoseconds;
    state.counters["bypassed_ns_per_block"] = bypassedNanoseconds;
    // A bypassed block of 300 ns against 6000 ns processed gives 5 %.
    state.counters["bypassed_share_pct"] = 100.0 * bypassedNanoseconds / processedNanoseconds;
}

// The pass that reads non-finite input samples as silence, alone, over a stereo block of music.
void nonFiniteInputGuard(benchmark::State& state)
{
    const auto blockSize = static_cast<int>(state.range(0));
    // The buffer is filled once and the guard then runs over the same samples in every iteration.
    juce::AudioBuffer<double> buffer(2, blockSize);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample(channel, i, 0.3 * std::sin(0.01 * i * (channel + 1)));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        NonFiniteInputGuard::apply(buffer);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
        // Keeps the compiler from treating the buffer as unchanged between iterations, so each
        // apply runs.
        benchmark::ClobberMemory();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(state.iterations() * blockSize);
    reportPerSample(state, static_cast<double>(state.iterations()) * blockSize, elapsed, sampleRate);
}
} // namespace

// Six settings times four block sizes give 24 runs.
BENCHMARK(wholeProcessor)
    ->ArgsProduct({{ostrineBoth, krx1Both, midSide, bypassed, ostrineTail, krx1Tail}, {32, 64, 512, 4096}})
    ->ArgNames({"setting", "block"});
// Two settings times two block sizes give four runs.
BENCHMARK(shareOutsideTheUnits)
    ->ArgsProduct({{ostrineBoth, krx1Both}, {32, 512}})
    ->ArgNames({"setting", "block"});
BENCHMARK(bypassedShareOfDefault)->Arg(32)->Arg(512)->Arg(4096)->ArgName("block");
BENCHMARK(nonFiniteInputGuard)->Arg(32)->Arg(64)->Arg(512)->Arg(4096)->ArgName("block");

// The last argument 0 leaves the variable alone when the environment already sets it. The JUCE
// initialiser lives through every run, because the processors need JUCE.
int main(int argc, char** argv)
{
    // Every processor made here starts an update check; keep it on this machine.
    setenv("VENTREX_UPDATE_URL", "http://127.0.0.1:9/VentrexRackcurrentVersion.json", 0);
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
