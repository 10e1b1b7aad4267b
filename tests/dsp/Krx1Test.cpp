#include "LinearRatio.h"
#include "dspVXKrx1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr int fs = 48000;
using namespace Prototype;

std::vector<RatioCase> krxCases()
{
    return {
        {"punch boost", {{"punch", 1.0}}, {}, [](double f) { return peak(f, 690, 1100, 24, fs); }},
        {"punch cut", {{"punch", -1.0}}, {}, [](double f) { return peak(f, 690, 542, -28, fs); }},
        {"buzz peak", {{"buzz", 1.0}}, {}, [](double f) { return peak(f, 53, 275, 15, fs); }},
        {"buzz shelf", {{"buzz", -1.0}}, {}, [](double f) { return lowShelf(f, 284, -15, fs); }},
        {"low peak", {{"low", 1.0}}, {}, [](double f) { return peak(f, 80, 320, 9, fs); }},
        {"low shelf", {{"low", -1.0}}, {}, [](double f) { return lowShelf(f, 227, -12, fs); }},
        {"high peak", {{"high", 1.0}}, {}, [](double f) { return peak(f, 5557, 10732, 15, fs); }},
        {"high shelf", {{"high", -1.0}}, {}, [](double f) { return highShelf(f, 1875, -20, fs); }},
        {"crunch full", {{"crunch", 1.0}}, {}, [](double f) { return peak(f, 4870, 17000, 30, fs); }},
        {"drive full adds 32 dB",
         {{"drive", 1.0}},
         {},
         [](double) { return std::complex<double>(std::pow(10.0, 1.6)); }},
        {"level half", {{"level", 0.5}}, {}, [](double) { return std::complex<double>(0.5); }},
        {"preamp ends",
         {{"preamp", -1.0}},
         {{"preamp", 1.0}},
         [](double f)
         {
             return lowPass(f, 8445, 1, fs) * highPass(f, 20, 1, fs) /
                    (lowPass(f, 6670, 1, fs) * highPass(f, 358, 1, fs) * std::pow(10.0, 1.8));
         }},
    };
}

class Krx1Stage : public testing::TestWithParam<RatioCase>
{
};

TEST_P(Krx1Stage, ShapesTheSignalAsItsSection)
{
    expectResponseRatio<dspVXKrx1>(GetParam(), fs, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Controls, Krx1Stage, testing::ValuesIn(krxCases()),
                         [](const auto& info) { return testNameOf(info.param.name); });

TEST(Krx1Mix, AtZeroPassesTheDryInputUnprocessed)
{
    const auto input = whiteNoise(9600, 1.0);
    for (const double drive : {0.0, 1.0})
    {
        UnitRig<dspVXKrx1> rig(fs);
        rig.set({{"mix", 0.0}, {"drive", drive}, {"crunch", 1.0}, {"phase", 1.0}});
        EXPECT_TRUE(sameBits(rig.run(input), input)) << drive;
    }
}
} // namespace
