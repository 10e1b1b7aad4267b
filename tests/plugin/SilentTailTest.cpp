#include "ProcessorHarness.h"
#include "dspVXKrx1.h"
#include "dspVXOstrine.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace
{
constexpr double rate = 48000.0;

bool isSubnormal(std::uint64_t bits)
{
    return (bits & 0x7ff0000000000000) == 0 && (bits & 0x000fffffffffffff) != 0;
}

// The units keep their whole state in plain doubles. A word of the instance counts as a
// subnormal state value when it reads as a subnormal double and differs from the same word
// of a twin instance that has just processed loud input: the twin shares every word that is
// no double (the table pointer, the rate, flags), and none of its states is that small.
template <typename Unit>
int subnormalStateWords(const dspBase& instance, const MapUI& controls, int sampleRate)
{
    Unit twin;
    MapUI map;
    twin.buildUserInterface(&map);
    twin.init(sampleRate);
    for (const auto& [label, address] : map.labelMap)
        *address = *controls.labelMap.at(label);
    std::vector<double> loud(4800);
    for (size_t i = 0; i < loud.size(); ++i)
        loud[i] = 0.9 * std::sin(0.05 * static_cast<double>(i));
    auto* samples = loud.data();
    twin.compute(static_cast<int>(loud.size()), &samples, &samples);

    std::array<std::uint64_t, sizeof(Unit) / sizeof(std::uint64_t)> words{}, twinWords{};
    std::memcpy(words.data(), &dynamic_cast<const Unit&>(instance), sizeof(words));
    std::memcpy(twinWords.data(), &twin, sizeof(twinWords));
    int found = 0;
    for (size_t i = 0; i < words.size(); ++i)
        found += isSubnormal(words[i]) && words[i] != twinWords[i] ? 1 : 0;
    return found;
}

struct TailCase
{
    const char* name;
    float unitSelection; // 0 KRX-1, 1 Ostrine
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& stream, const TailCase& tailCase)
{
    return stream << tailCase.name;
}

class SilentTailTest : public testing::TestWithParam<TailCase>
{
};
} // namespace

// After loud input the units' state decays towards zero; it must get there rather than
// linger in subnormal numbers, which cost many times the settled block on every host that
// does not flush them itself (this test's thread does not).
TEST_P(SilentTailTest, TenSecondsOfSilenceLeaveNothingSubnormal)
{
    ProcessorHarness harness(ProcessorHarness::Layout::stereoToStereo, rate, 64);
    for (const auto* id : {"amp1", "amp2"})
        harness.set(id, GetParam().unitSelection);
    for (const auto* id : {"drive1", "drive2", "amplifierDrive1", "amplifierDrive2"})
        harness.set(id, 0.8f);

    const std::vector<std::vector<double>> loud{sine(48000, 110.0, rate, 0.9), sine(48000, 165.0, rate, 0.9)};
    harness.run(loud, 64);
    const auto tail = harness.runSilence(static_cast<int>(10 * rate), 64);

    for (size_t channel = 0; channel < tail.size(); ++channel)
        for (size_t i = 0; i < tail[channel].size(); ++i)
            ASSERT_NE(std::fpclassify(tail[channel][i]), FP_SUBNORMAL)
                << "channel " << channel << " sample " << i << ": " << tail[channel][i];

    const auto& graph = harness.processor->graph;
    for (int channel = 0; channel < 2; ++channel)
    {
        EXPECT_EQ((subnormalStateWords<dspVXKrx1>(*graph.krx1Module.dsps[channel],
                                                  *graph.krx1Module.maps[channel], static_cast<int>(rate))),
                  0)
            << "KRX-1, channel " << channel;
        EXPECT_EQ(
            (subnormalStateWords<dspVXOstrine>(*graph.ostrineModule.dsps[channel],
                                               *graph.ostrineModule.maps[channel], static_cast<int>(rate))),
            0)
            << "Ostrine, channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, SilentTailTest,
                         testing::Values(TailCase{"KRX1", 0.0f}, TailCase{"Ostrine", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });
