// The units against their formulas written out plainly (ReferenceUnits.h): the same output but for
// rounding, with settled, moving and switching controls, at every working rate; and two instances
// run side by side give each the very samples it gives alone.
#include "LinearRatio.h"
#include "ReferenceUnits.h"
#include "UnitRig.h"
#include "dspVXKrx1.h"
#include "dspVXOstrine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace
{
using Settings = std::map<std::string, double>;

// A control path: the settings to apply before a block, from its index.
using Controls = std::function<Settings(int block, std::mt19937& random)>;

struct Scenario
{
    std::string name;
    Controls controls;
    double seconds;
    double inputAmplitude;
    // Largest difference allowed, relative to the reference's peak.
    double bound;
    // The unit and its reference run through the scenario; filled in per unit.
    double (*relativeDifference)(const Scenario&, int rate) = nullptr;
};

void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

double uniform(std::mt19937& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

constexpr int blockSize = 100;

// Runs the unit and its reference block by block through the same controls and returns the largest
// difference relative to the reference's peak.
template <typename Unit, typename ReferenceUnit> double relativeDifference(const Scenario& s, int rate)
{
    UnitRig<Unit> rig(rate);
    ReferenceUnit reference(rate);
    std::mt19937 random(5);
    const auto input = whiteNoise(static_cast<std::size_t>(s.seconds * rate), s.inputAmplitude, 9);
    double peak = 0.0;
    double difference = 0.0;
    for (std::size_t start = 0, block = 0; start < input.size(); start += blockSize, ++block)
    {
        const auto settings = s.controls(static_cast<int>(block), random);
        rig.set(settings);
        reference.set(settings);
        const std::vector<double> part(
            input.begin() + static_cast<std::ptrdiff_t>(start),
            input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), start + blockSize)));
        const auto actual = rig.run(part, blockSize);
        const auto expected = reference.run(part, blockSize);
        for (std::size_t i = 0; i < part.size(); ++i)
        {
            peak = std::max(peak, std::abs(expected[i]));
            difference = std::max(difference, std::abs(actual[i] - expected[i]));
        }
    }
    EXPECT_GT(peak, 0.0) << s.name;
    return difference / peak;
}

const std::vector<int>& rates()
{
    static const std::vector<int> all{22050, 44100, 48000, 96000, 192000};
    return all;
}

Controls fixed(const Settings& settings)
{
    return [settings](int, std::mt19937&) { return settings; };
}

std::vector<Scenario> krx1Scenarios()
{
    const Settings playing{{"drive", 0.4}, {"crunch", 0.5}, {"punch", 0.6}, {"buzz", -0.3}, {"low", 0.5},
                           {"high", -0.5}, {"preamp", 0.3}, {"level", 0.8}, {"mix", 0.9}};
    return {
        // Long enough for every smoother to reach its fixed point.
        {"settled", fixed(playing), 1.2, 0.3, 1e-9},
        {"moving every block",
         [](int, std::mt19937& random)
         {
             return Settings{{"drive", uniform(random, 0, 0.5)}, {"crunch", uniform(random, 0, 1)},
                             {"punch", uniform(random, -1, 1)},  {"buzz", uniform(random, -1, 1)},
                             {"low", uniform(random, -1, 1)},    {"high", uniform(random, -1, 1)},
                             {"preamp", uniform(random, -1, 1)}, {"level", uniform(random, 0, 1)},
                             {"mix", uniform(random, 0, 1)}};
         },
         0.3, 0.3, 1e-9},
        {"switching sections and phase",
         [playing](int block, std::mt19937&)
         {
             auto settings = playing;
             const double sign = (block / 7) % 2 == 0 ? 1.0 : -1.0;
             for (const char* label : {"buzz", "low", "high", "punch"})
                 settings[label] = sign * std::abs(playing.at(label));
             settings["phase"] = (block / 11) % 2;
             return settings;
         },
         0.4, 0.3, 1e-9},
        {"full drive",
         fixed({{"drive", 1.0}, {"crunch", 1.0}, {"preamp", 1.0}, {"punch", 1.0}, {"buzz", 1.0}}), 1.2, 0.5,
         1e-6},
    };
}

std::vector<Scenario> ostrineScenarios()
{
    const Settings playing{{"amplifierDrive", 0.5}, {"presenceDrive", 0.6}, {"brightSwitch", 1},
                           {"sideSelector", 2},     {"vintageTube", 1},     {"closeMiking", 1},
                           {"high", 0.6},           {"mix", 0.9},           {"output", 0.8}};
    return {
        {"settled", fixed(playing), 1.2, 0.5, 1e-9},
        {"moving every block",
         [](int, std::mt19937& random)
         {
             return Settings{
                 {"amplifierDrive", uniform(random, 0, 1)}, {"presenceDrive", uniform(random, 0, 1)},
                 {"high", uniform(random, 0, 1)},           {"mix", uniform(random, 0, 1)},
                 {"output", uniform(random, 0, 1)},         {"brightSwitch", 1}};
         },
         0.3, 0.5, 1e-9},
        {"switching every switch",
         [playing](int block, std::mt19937& random)
         {
             auto settings = playing;
             if (block % 5 != 0)
                 return settings;
             for (const char* label : {"brightSwitch", "cleanAmp", "closeMiking", "lowDrive", "midBoostI",
                                       "midBoostII", "phase", "speakerEdge", "vintageTube"})
                 settings[label] = std::bernoulli_distribution(0.5)(random) ? 1.0 : 0.0;
             settings["sideSelector"] = std::uniform_int_distribution<int>(0, 2)(random);
             return settings;
         },
         0.5, 0.5, 1e-9},
        // Full drive makes the clipper as sensitive as the KRX-1's: a last-bit change of the input
        // moves the formulas' own output by up to 1e-8 of its peak.
        {"full drive", fixed({{"amplifierDrive", 1.0}, {"presenceDrive", 1.0}}), 1.2, 0.5, 1e-6},
    };
}

template <typename Unit, typename ReferenceUnit>
std::vector<Scenario> forUnit(const std::string& unitName, std::vector<Scenario> scenarios)
{
    for (auto& s : scenarios)
    {
        s.name = unitName + " " + s.name;
        s.relativeDifference = &relativeDifference<Unit, ReferenceUnit>;
    }
    return scenarios;
}

std::vector<Scenario> allScenarios()
{
    auto all = forUnit<dspVXKrx1, Reference::Krx1>("KRX-1", krx1Scenarios());
    const auto ostrine = forUnit<dspVXOstrine, Reference::Ostrine>("Ostrine", ostrineScenarios());
    all.insert(all.end(), ostrine.begin(), ostrine.end());
    return all;
}

class AgainstFormulas : public testing::TestWithParam<Scenario>
{
};

TEST_P(AgainstFormulas, DiffersOnlyByRounding)
{
    for (const int rate : rates())
        EXPECT_LE(GetParam().relativeDifference(GetParam(), rate), GetParam().bound) << rate;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, AgainstFormulas, testing::ValuesIn(allScenarios()),
                         [](const auto& info) { return testNameOf(info.param.name); });
} // namespace
