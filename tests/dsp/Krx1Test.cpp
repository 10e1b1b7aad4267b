/*
 * Checks dspVXKrx1 against Prototype filter formulas. Each control's stage is measured as the
 * response ratio of two quiet runs, and the whole chain as a product of prototypes at three rates.
 * Two direct runs then cover what a linear ratio cannot: that the drive sits before the clipper,
 * and that zero mix returns the input bit for bit. Cases reach the parameterized suites as
 * RatioCase and ChainCase values, whose names testNameOf turns into valid test names.
 */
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
    // An empty reference map leaves every control at its initial value, so each case sets the one
    // control's stage against the unit at rest.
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
             // The smoothed pre-amp settles at (preamp + 1) / 2, so -1 gives qs = 0 (corners 8445
             // and 20 Hz, no gain) and +1 gives qs = 1 (corners 6670 and 358 Hz, gain 10^1.8); the
             // variant's response is divided by the reference's.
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
    // An input amplitude of 1e-4 keeps the clipper linear, so the ratio cancels every stage but
    // the one under test.
    expectResponseRatio<dspVXKrx1>(GetParam(), fs, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Controls, Krx1Stage, testing::ValuesIn(krxCases()),
                         [](const auto& info) { return testNameOf(info.param.name); });

// Every stage at rest: pre-amp at its middle (qs = 0.5), the moving peaks flat, the clipper linear.
std::complex<double> restingChain(double f, double rate)
{
    const double qs = 0.5;
    const auto highPass57 = highPass(f, 57, 1, rate);
    // With the clipper in its linear range it acts as the filter linearClipper, so the whole chain
    // is a plain product of sections.
    return 0.031622776601683805 * lowPass(f, 6670 + 1775 * (1 - qs), 1, rate) *
           highPass(f, 20 + 338 * std::pow(qs, 6), 1, rate) * std::pow(10.0, 1.8 * qs) *
           linearClipper(f, rate) * 0.06309573444801933 * highPass57 * highPass57 *
           lowShelf(f, 57, 2.169, rate) * peak(f, 813, 1950, -12.5, rate) * lowPass(f, 18500, 1, rate) *
           secondOrderLowPass(f, 5550, 1.454, 1, rate) *
           secondOrderLowPass(f, 2500, 1 / std::sqrt(2.0), 10, rate);
}

std::vector<ChainCase> krxChainCases()
{
    return {
        {"at rest", {}, restingChain},
        {"level, half mix, phase inverted",
         {{"level", 0.8}, {"mix", 0.5}, {"phase", 1.0}},
         [](double f, double rate) { return -0.8 * 0.5 * restingChain(f, rate) + 0.5; }},
    };
}

class Krx1Chain : public testing::TestWithParam<ChainCase>
{
};

TEST_P(Krx1Chain, IsTheProductOfItsSections)
{
    expectChain<dspVXKrx1>(GetParam(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Settings, Krx1Chain, testing::ValuesIn(krxChainCases()),
                         [](const auto& info) { return testNameOf(info.param.name); });

TEST(Krx1Drive, FullDriveAdds32DecibelsBeforeTheClipper)
{
    // The peak level of a 1 kHz sine at the clipper's threshold, through the pre-amp at rest
    // (qs = 0.5) and the clipper's +24 dB.
    const double f = 1000;
    const double qs = 0.5;
    const double toThreshold = std::abs(0.031622776601683805 * lowPass(f, 6670 + 1775 * (1 - qs), 1, fs) *
                                        highPass(f, 20 + 338 * std::pow(qs, 6), 1, fs)) *
                               std::pow(10.0, 1.8 * qs) * 15.848931924611133;
    const double gd = std::pow(10.0, 1.6);
    // Gain that full drive adds to the output, with the driven signal peaking at the given level
    // into the clip.
    const auto addedGain = [&](double peakIntoClipper)
    {
        // Scales the input so that, with full drive, the peak reaching the clipper is
        // peakIntoClipper times its threshold.
        const double amplitude = peakIntoClipper / (toThreshold * gd);
        const auto response = [&](double drive)
        {
            UnitRig<dspVXKrx1> rig(fs);
            rig.set("drive", drive);
            return steadySineResponse([&](const std::vector<double>& in) { return rig.run(in); }, f, fs,
                                      amplitude);
        };
        // The same input with drive 1 and drive 0, so only what the drive does to the output
        // remains.
        return std::abs(response(1.0) / response(0.0));
    };
    // Just below the threshold everything is linear and the drive adds exactly 32 dB; just above it
    // the driven signal clips, which it could not if the gain came after the clipper.
    EXPECT_NEAR(addedGain(0.95), gd, 1e-6 * gd);
    EXPECT_LT(addedGain(1.05), 0.995 * gd);
}

TEST(Krx1Mix, AtZeroPassesTheDryInputUnprocessed)
{
    // 9600 samples, 0.2 s at 48000 Hz.
    const auto input = whiteNoise(9600, 1.0);
    for (const double drive : {0.0, 1.0})
    {
        UnitRig<dspVXKrx1> rig(fs);
        // Zero mix together with the settings that change the wet path most: any leak of the wet
        // path or of the phase flip would alter some bit.
        rig.set({{"mix", 0.0}, {"drive", drive}, {"crunch", 1.0}, {"phase", 1.0}});
        EXPECT_TRUE(sameBits(rig.run(input), input)) << drive;
    }
}
} // namespace
