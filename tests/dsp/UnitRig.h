/*
 * Holds one unit together with the MapUI it registers its controls into, initialised at a given
 * rate. Tests set controls by path or label, read them by label, and push whole input vectors
 * through compute in fixed-size blocks. Free helpers make seeded noise, join vectors and compare
 * outputs bit for bit, so results must repeat exactly.
 */
#pragma once

#include "MapUI.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

// One unit instance with its control map, driven the way the processor drives it.
template <typename Unit> class UnitRig
{
public:
    explicit UnitRig(int rate)
    {
        // The controls are registered before init runs at the given rate, and the map keeps
        // pointers into unit.
        unit.buildUserInterface(&map);
        unit.init(rate);
    }

    // Path first, then label; an unknown name writes nothing.
    bool set(const std::string& name, double value)
    {
        // The path map is searched before the label map, and the first hit is written.
        for (auto* names : {&map.pathMap, &map.labelMap})
            if (const auto found = names->find(name); found != names->end())
            {
                *found->second = value;
                return true;
            }
        return false;
    }

    void set(const std::map<std::string, double>& controls)
    {
        // Names are applied in the map's sorted key order. Unknown names are skipped without
        // notice.
        for (const auto& [name, value] : controls)
            set(name, value);
    }

    // at throws std::out_of_range for an unknown label.
    double get(const std::string& name) const { return *map.labelMap.at(name); }

    // Runs the input through the unit in blocks of blockSize samples.
    std::vector<double> run(const std::vector<double>& input, int blockSize = 256)
    {
        std::vector<double> output(input.size());
        // For example, 4096 samples in blocks of 512 take eight calls. 2000 samples in blocks of
        // 256 take seven full calls and a last one of 208.
        for (std::size_t start = 0; start < input.size(); start += static_cast<std::size_t>(blockSize))
        {
            const int count = static_cast<int>(std::min<std::size_t>(blockSize, input.size() - start));
            // The const_cast only fits compute's pointer-to-pointer parameters.
            double* in = const_cast<double*>(input.data() + start);
            double* out = output.data() + start;
            unit.compute(count, &in, &out);
        }
        return output;
    }

    // Zeros run in the default 256-sample blocks.
    std::vector<double> runSilence(std::size_t samples) { return run(std::vector<double>(samples, 0.0)); }

    Unit unit;
    MapUI map;
};

inline std::vector<double> whiteNoise(std::size_t samples, double amplitude, std::uint32_t seed = 1)
{
    // The same seed gives the same noise within one build of the standard library.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> distribution(-amplitude, amplitude);
    std::vector<double> noise(samples);
    for (auto& sample : noise)
        sample = distribution(generator);
    return noise;
}

inline std::vector<double> concatenate(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Bitwise equality, so that NaN == NaN and 0 != -0 where the bits differ.
inline bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    // Vectors of different lengths never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    return true;
}
