// Cost of the amp units at 48 kHz: settled controls (with the designs made once per block, and
// every sample), controls moving every block, the decaying tail after a loud signal, and two
// instances side by side.
#include "MapUI.h"
#include "PerSampleCounters.h"
#include "dspVXKrx1.h"
#include "dspVXOstrine.h"

#include <benchmark/benchmark.h>

#if defined(__SSE2__)
#include <pmmintrin.h>
#include <xmmintrin.h>
#endif

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
// Sample rate passed to init and used to turn seconds into sample counts: two seconds are 96,000
// samples, and a tail of ten seconds is 480,000.
constexpr int rate = 48000;

// Chosen at compile time in unitBenchmark; tail and tailFlushingDenormals take the same path and
// differ only in whether FlushDenormals turns flushing on.
enum class Scenario
{
    settled,
    settledDesigningEverySample,
    moving,
    tail,
    tailFlushingDenormals
};

// The units leave denormal numbers alone; a host thread that flushes them to zero (as JUCE's
// ScopedNoDenormals does) avoids their cost in a decaying tail.
class FlushDenormals
{
public:
    // Sets the flush-to-zero and denormals-are-zero bits of MXCSR only when enabled; off SSE2 it
    // does nothing.
    explicit FlushDenormals(bool enabled)
    {
#if defined(__SSE2__)
        if (enabled)
        {
            _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
            _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
        }
#else
        (void)enabled;
#endif
    }
    // Restores the whole MXCSR as it was at construction, so a disabled instance restores the same
    // value and nothing leaks into later benchmarks.
    ~FlushDenormals()
    {
#if defined(__SSE2__)
        _mm_setcsr(saved);
#endif
    }
    // Copies are deleted so that only one destructor writes the saved MXCSR back.
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;

private:
#if defined(__SSE2__)
    // Member initialisers run before the constructor body, so this captures the register before
    // any bit is changed.
    unsigned saved = _mm_getcsr();
#endif
};

// Declared only: a unit without a specialisation below fails to link.
template <typename Unit> std::map<std::string, double> playingSettings();

template <> std::map<std::string, double> playingSettings<dspVXKrx1>()
{
    // Keys must match the labels the unit registers through buildUserInterface, since Rig::set
    // looks each one up in the map's labelMap.
    return {{"drive", 0.6}, {"crunch", 0.4}, {"punch", 0.3},  {"buzz", -0.2},
            {"low", 0.3},   {"high", -0.4},  {"preamp", 0.2}, {"mix", 0.9}};
}

template <> std::map<std::string, double> playingSettings<dspVXOstrine>()
{
    return {{"amplifierDrive", 0.7}, {"presenceDrive", 0.5}, {"brightSwitch", 1}, {"sideSelector", 2},
            {"vintageTube", 1},      {"closeMiking", 1},     {"high", 0.6},       {"mix", 0.9}};
}

template <typename Unit> class Rig
{
public:
    // The interface is built before init; the noise comes from a fixed seed 1 in the range -0.5 to
    // 0.5, so two Rigs of one block size get the same input.
    explicit Rig(std::size_t blockSize) : input(blockSize), output(blockSize)
    {
        unit.buildUserInterface(&map);
        unit.init(rate);
        std::mt19937 generator(1);
        std::uniform_real_distribution<double> noise(-0.5, 0.5);
        for (auto& x : input)
            x = noise(generator);
    }

    // The offset is added to every setting, switches included: with -0.1, drive 0.6 becomes 0.5
    // and sideSelector 2 becomes 1.9.
    void set(const std::map<std::string, double>& settings, double offset = 0.0)
    {
        for (const auto& [label, value] : settings)
            *map.labelMap.at(label) = value + offset;
    }

    // compute takes arrays of channel pointers; here one channel, as long as the input.
    void process()
    {
        double* in = input.data();
        double* out = output.data();
        unit.compute(static_cast<int>(input.size()), &in, &out);
        benchmark::DoNotOptimize(output.data());
    }

    // Scales the input by gain, runs whole blocks covering at least the given time, then puts the
    // input back. For 2.0 s with 512-sample blocks: 96000 / 512 = 187, plus one is 188 blocks,
    // 96,256 samples.
    void processFor(double seconds, double gain)
    {
        const auto saved = input;
        for (auto& x : input)
            x *= gain;
        const auto blocks = static_cast<std::size_t>(seconds * rate) / input.size() + 1;
        for (std::size_t i = 0; i < blocks; ++i)
            process();
        input = saved;
    }

    Unit unit;
    MapUI map;
    std::vector<double> input;
    std::vector<double> output;
};

template <typename Unit, Scenario scenario> void unitBenchmark(benchmark::State& state)
{
    constexpr bool tail = scenario == Scenario::tail || scenario == Scenario::tailFlushingDenormals;
    // Declared before the Rig, so flushing covers settling and measuring and is undone only after
    // the Rig is gone.
    const FlushDenormals flush(scenario == Scenario::tailFlushingDenormals);
    const auto blockSize = static_cast<std::size_t>(state.range(0));
    Rig<Unit> rig(blockSize);
    const auto settings = playingSettings<Unit>();
    rig.set(settings);
    // Only the designing-every-sample scenario turns reuse off.
    rig.unit.setSettledDesignsReused(scenario != Scenario::settledDesigningEverySample);
    // Two seconds settle every smoother bit for bit.
    rig.processFor(2.0, 1.0);

    // sinceLoud starts at tailLength so the first iteration runs the burst; after that one burst
    // per ten seconds of timed blocks, e.g. every 7,500 blocks of 64.
    const std::size_t tailLength = 10 * rate;
    std::size_t sinceLoud = tailLength;
    std::size_t block = 0;
    // Only the time around process() is summed, leaving out set() and paused work. With 512,000
    // samples and 0.1 s busy, reportPerSample gives about 195 ns per sample and a realtime factor
    // of about 107.
    std::chrono::steady_clock::duration busy{};
    for (auto _ : state)
    {
        // The offset flips between -0.1 and +0.1 every block, so the controls never settle.
        if constexpr (scenario == Scenario::moving)
            rig.set(settings, (block++ % 2 == 0) ? -0.1 : 0.1);
        if constexpr (tail)
        {
            if (sinceLoud >= tailLength)
            {
                // With timing paused, a quarter second runs at gain 2 and the input is then
                // zeroed, so the timed blocks that follow process silence.
                state.PauseTiming();
                rig.processFor(0.25, 2.0);
                std::fill(rig.input.begin(), rig.input.end(), 0.0);
                sinceLoud = 0;
                state.ResumeTiming();
            }
            sinceLoud += blockSize;
        }
        const auto start = std::chrono::steady_clock::now();
        rig.process();
        busy += std::chrono::steady_clock::now() - start;
    }

    const auto samples = static_cast<double>(state.iterations()) * static_cast<double>(blockSize);
    reportPerSample(state, samples, busy, static_cast<double>(rate));
}

// Two instances side by side, as the rack runs a unit on in both channels, each with its own
// input; per sample of one channel.
template <typename Unit, bool moving> void twoChannelBenchmark(benchmark::State& state)
{
    const auto blockSize = static_cast<std::size_t>(state.range(0));
    Rig<Unit> first(blockSize), second(blockSize);
    const auto settings = playingSettings<Unit>();
    first.set(settings);
    second.set(settings);
    // The second channel gets the first one's noise reversed, so the two channels never see the
    // same input.
    second.input.assign(first.input.rbegin(), first.input.rend());
    const auto processBoth = [&]
    {
        double* inputs[2]{first.input.data(), second.input.data()};
        double* outputs[2]{first.output.data(), second.output.data()};
        Unit::computeTwo(first.unit, second.unit, static_cast<int>(blockSize), inputs, outputs);
        benchmark::DoNotOptimize(first.output.data());
        benchmark::DoNotOptimize(second.output.data());
    };
    // Warm-up of two seconds before timing: with 64-sample blocks, 96000 / 64 + 1 = 1,501 calls.
    for (std::size_t i = 0; i < 2 * rate / blockSize + 1; ++i)
        processBoth();

    std::size_t block = 0;
    std::chrono::steady_clock::duration busy{};
    for (auto _ : state)
    {
        if constexpr (moving)
        {
            const double offset = (block++ % 2 == 0) ? -0.1 : 0.1;
            first.set(settings, offset);
            second.set(settings, offset);
        }
        const auto start = std::chrono::steady_clock::now();
        processBoth();
        busy += std::chrono::steady_clock::now() - start;
    }
    // Both channels are counted, so the figures are per sample of one channel.
    const auto samples = 2.0 * static_cast<double>(state.iterations()) * static_cast<double>(blockSize);
    reportPerSample(state, samples, busy, static_cast<double>(rate));
}

// Registers seven benchmarks per unit, named like "dspVXKrx1/settled/64"; the two-channel ones run
// only at 64 and 512 samples.
#define VENTREX_UNIT_BENCHMARKS(Unit)                                                                        \
    BENCHMARK(unitBenchmark<Unit, Scenario::settled>)->Name(#Unit "/settled")->Arg(64)->Arg(512)->Arg(4096); \
    BENCHMARK(unitBenchmark<Unit, Scenario::settledDesigningEverySample>)                                    \
        ->Name(#Unit "/settled_design_every_sample")                                                         \
        ->Arg(64)                                                                                            \
        ->Arg(512)                                                                                           \
        ->Arg(4096);                                                                                         \
    BENCHMARK(unitBenchmark<Unit, Scenario::moving>)->Name(#Unit "/moving")->Arg(64)->Arg(512)->Arg(4096);   \
    BENCHMARK(unitBenchmark<Unit, Scenario::tail>)->Name(#Unit "/tail")->Arg(64)->Arg(512)->Arg(4096);       \
    BENCHMARK(unitBenchmark<Unit, Scenario::tailFlushingDenormals>)                                          \
        ->Name(#Unit "/tail_flush_denormals")                                                                \
        ->Arg(64)                                                                                            \
        ->Arg(512)                                                                                           \
        ->Arg(4096);                                                                                         \
    BENCHMARK(twoChannelBenchmark<Unit, false>)->Name(#Unit "/two_channels_settled")->Arg(64)->Arg(512);     \
    BENCHMARK(twoChannelBenchmark<Unit, true>)->Name(#Unit "/two_channels_moving")->Arg(64)->Arg(512)

VENTREX_UNIT_BENCHMARKS(dspVXKrx1);
VENTREX_UNIT_BENCHMARKS(dspVXOstrine);
} // namespace
