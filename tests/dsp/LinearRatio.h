#pragma once

#include "SteadySine.h"
#include "UnitRig.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

// Two settings of a unit that differ in one stage, driven quietly enough for the whole chain to be
// linear: the ratio of their responses is that stage's response ratio alone.
struct RatioCase
{
    std::string name;
    std::map<std::string, double> variant;
    std::map<std::string, double> reference;
    std::function<std::complex<double>(double f)> expected;
};

inline void PrintTo(const RatioCase& c, std::ostream* os)
{
    *os << c.name;
}

inline const std::vector<double>& ratioFrequencies()
{
    static const std::vector<double> frequencies{60, 250, 690, 1000, 3000, 5557, 12000};
    return frequencies;
}

template <typename Unit> void expectResponseRatio(const RatioCase& c, int fs, double amplitude)
{
    const auto measure = [&](const std::map<std::string, double>& settings)
    {
        UnitRig<Unit> rig(fs);
        rig.set(settings);
        return multiToneResponse([&](const std::vector<double>& in) { return rig.run(in); },
                                 ratioFrequencies(), fs, amplitude);
    };
    const auto variant = measure(c.variant);
    const auto reference = measure(c.reference);
    for (std::size_t i = 0; i < ratioFrequencies().size(); ++i)
    {
        const double f = ratioFrequencies()[i];
        const auto expected = c.expected(f);
        const auto measured = variant[i] / reference[i];
        EXPECT_NEAR(Prototype::dB(measured), Prototype::dB(expected), 1e-4) << c.name << " at " << f << " Hz";
        EXPECT_LT(std::abs(measured - expected), 1e-6 * std::abs(expected)) << c.name << " at " << f << " Hz";
    }
}

inline std::string testNameOf(const std::string& name)
{
    std::string id = name;
    for (auto& ch : id)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return id;
}
