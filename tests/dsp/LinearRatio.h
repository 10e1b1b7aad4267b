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

// Complex response of a unit at rest with the given settings, measured at every ratio frequency.
template <typename Unit>
std::vector<std::complex<double>> unitResponse(const std::map<std::string, double>& settings, int fs,
                                               double amplitude)
{
    UnitRig<Unit> rig(fs);
    rig.set(settings);
    return multiToneResponse([&](const std::vector<double>& in) { return rig.run(in); }, ratioFrequencies(),
                             fs, amplitude);
}

inline void expectResponses(const std::string& name, const std::vector<std::complex<double>>& measured,
                            const std::function<std::complex<double>(double f)>& expected)
{
    for (std::size_t i = 0; i < ratioFrequencies().size(); ++i)
    {
        const double f = ratioFrequencies()[i];
        const auto wanted = expected(f);
        EXPECT_NEAR(Prototype::dB(measured[i]), Prototype::dB(wanted), 1e-4) << name << " at " << f << " Hz";
        EXPECT_LT(std::abs(measured[i] - wanted), 1e-6 * std::abs(wanted)) << name << " at " << f << " Hz";
    }
}

template <typename Unit> void expectResponseRatio(const RatioCase& c, int fs, double amplitude)
{
    const auto variant = unitResponse<Unit>(c.variant, fs, amplitude);
    const auto reference = unitResponse<Unit>(c.reference, fs, amplitude);
    std::vector<std::complex<double>> ratio;
    for (std::size_t i = 0; i < variant.size(); ++i)
        ratio.push_back(variant[i] / reference[i]);
    expectResponses(c.name, ratio, c.expected);
}

// A whole unit against the product of its sections' prototypes: catches the fixed stages and gains
// that every ratio cancels.
struct ChainCase
{
    std::string name;
    std::map<std::string, double> settings;
    std::function<std::complex<double>(double f, double fs)> expected;
};

// Each chain case at a low, the usual and a high rate.
template <typename Unit> void expectChain(const ChainCase& c, double amplitude)
{
    for (const int rate : {44100, 48000, 96000})
        expectResponses(c.name + " at " + std::to_string(rate),
                        unitResponse<Unit>(c.settings, rate, amplitude),
                        [&](double f) { return c.expected(f, rate); });
}

inline void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string testNameOf(const std::string& name)
{
    std::string id = name;
    for (auto& ch : id)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return id;
}
