#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Per-sample figures as plain numbers, from the time measured around the work itself: a
// rate counter would print them with a unit of its own ("s" or "/s") that they do not have.
inline void reportPerSample(benchmark::State& state, double samples,
                            std::chrono::steady_clock::duration elapsed, double sampleRate)
{
    const auto seconds = std::chrono::duration<double>(elapsed).count();
    state.counters["ns_per_sample"] = seconds * 1e9 / samples;
    state.counters["realtime_factor"] = samples / sampleRate / seconds;
}
