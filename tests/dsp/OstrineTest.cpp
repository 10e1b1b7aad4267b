/*
 * Checks dspVXOstrine the way Krx1Test checks its sibling. Single-control stage ratios are
 * compared with Prototype filters, including switch values between their stops and every presence
 * row. The whole chain is compared at three rates. Direct runs then cover what a ratio cannot
 * show: which mid-boost pairs select row IV, that zero mix passes a fixed multiple of the input,
 * the tone selector's linear crossfade, and that a rate change designs every filter again.
 */
#include "LinearRatio.h"
#include "dspVXOstrine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr int fs = 48000;
using namespace Prototype;

// The presence peak of a row: f0, bandwidth and gain from the presence drive p.
struct PresenceRow
{
    // start and end bound the centre frequency as presence drive goes from 0 to 1 with the clean
    // amp off, and cleanStart and cleanEnd bound it with the clean amp on; span is how far the
    // bandwidth grows above 7015 Hz when not clean.
    double start, end, cleanStart, cleanEnd, span;
};
// The same table Reference::Ostrine keeps inside its sample().
constexpr PresenceRow rows[4] = {{540, 4500, 667, 9000, 11485},
                                 {423, 3120, 456, 5681, 11985},
                                 {374, 3107, 482, 6347, 8785},
                                 {752, 5400, 353, 9344, 14585}};

std::complex<double> presence(int row, bool clean, bool midBoostI, double p, double f)
{
    const auto& r = rows[row];
    const double I = p * p * p;
    const double f0 =
        clean ? r.cleanStart + (r.cleanEnd - r.cleanStart) * I : r.start + (r.end - r.start) * I;
    const double bandwidth = clean ? 18340 + 31660 * I : 7015 + r.span * I;
    const double gain = 21 + p * p * (clean ? 21 : 25) + (midBoostI ? 3 * p : 0);
    return peak(f, f0, bandwidth, gain, fs);
}

std::map<std::string, double> rowSwitches(int row)
{
    // Maps a row index to the (midBoostI, midBoostII) pair that Reference::Ostrine sends to that
    // row.
    constexpr double switches[4][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    return {{"midBoostI", switches[row][0]}, {"midBoostII", switches[row][1]}};
}

std::vector<RatioCase> ostrineCases()
{
    std::vector<RatioCase> cases{
        {"low drive off", {{"lowDrive", 0}}, {}, [](double f) { return lowShelf(f, 224, -20, fs); }},
        {"close miking", {{"closeMiking", 1}}, {}, [](double f) { return highShelf(f, 680, -6, fs); }},
        {"vintage tube", {{"vintageTube", 1}}, {}, [](double f) { return lowPass(f, 1300, 1, fs); }},
        {"speaker edge off",
         {{"speakerEdge", 0}},
         {},
         [](double f) { return crossover(f, 3340, fs) / crossover(f, 4340, fs); }},
        {"bright at low drive",
         {{"brightSwitch", 1}},
         {},
         [](double f) { return lowShelf(f, 2600, -40, fs) / 0.01; }},
        {"amplifier drive full",
         {{"amplifierDrive", 1}},
         {},
         [](double) { return std::complex<double>(100.0); }},
        {"output half is a quarter",
         {{"output", 0.5}},
         {},
         [](double) { return std::complex<double>(0.25); }},
        {"high at zero", {{"high", 0}}, {}, [](double f) { return highShelf(f, 3350, -36, fs); }},
        {"selector at 2",
         {{"sideSelector", 2}},
         {},
         [](double f) { return lowShelf(f, 300, -6, fs) * peak(f, 790, 150, -36, fs); }},
        {"selector at 0", {{"sideSelector", 0}}, {}, [](double f) { return highPass(f, 300, 1, fs); }},
    };
    // Switch values off their stops: truncated towards zero, except the clean trim (at least 1), the
    // selector (compared with 1 and 2) and mid boost I's own term (exactly 1).
    const auto constant = [](double gain) { return [gain](double) { return std::complex<double>(gain); }; };
    // cleanAmp on, both mid boosts at their initial 1 (row index 2) and no presence drive, so only
    // the clean columns of that row change.
    const auto cleanVoicing = [](double f)
    { return presence(2, true, true, 0, f) / presence(2, false, true, 0, f); };
    // Worked values: 0.5 and 0.9 truncate to 0 and give the off response, -1 stays -1 and is on,
    // cleanAmp 1.5 is both on and trimmed, selector 0.5 sets both ramp targets to 0, and 1.5 sets
    // only the plain path's target.
    const std::vector<RatioCase> betweenStops{
        {"clean amp half is off", {{"cleanAmp", 0.5}}, {}, constant(1.0)},
        {"clean amp minus one voices without the trim", {{"cleanAmp", -1}}, {}, cleanVoicing},
        {"clean amp above one trims",
         {{"cleanAmp", 1.5}},
         {},
         [=](double f) { return 0.19952623149688797 * cleanVoicing(f); }},
        {"low drive half is off",
         {{"lowDrive", 0.5}},
         {},
         [](double f) { return lowShelf(f, 224, -20, fs); }},
        {"speaker edge below one is off",
         {{"speakerEdge", 0.9}},
         {},
         [](double f) { return crossover(f, 3340, fs) / crossover(f, 4340, fs); }},
        {"vintage tube minus one is on",
         {{"vintageTube", -1}},
         {},
         [](double f) { return lowPass(f, 1300, 1, fs); }},
        {"close miking half is off", {{"closeMiking", 0.5}}, {}, constant(1.0)},
        {"selector half takes path 0",
         {{"sideSelector", 0.5}},
         {},
         [](double f) { return highPass(f, 300, 1, fs); }},
        {"selector one and a half is plain", {{"sideSelector", 1.5}}, {}, constant(1.0)},
        {"row IV keeps mid boost I",
         {{"midBoostI", 1}, {"midBoostII", 0.5}, {"presenceDrive", 1}},
         {{"midBoostI", 0}, {"midBoostII", 0}, {"presenceDrive", 1}},
         [](double f) { return presence(3, false, true, 1, f) / presence(3, false, false, 1, f); }},
    };
    cases.insert(cases.end(), betweenStops.begin(), betweenStops.end());

    // Each row against row IV (both mid-boosts off), at both ends of the presence drive, clean off and on.
    for (const int row : {0, 1, 2})
        for (const double p : {0.0, 1.0})
            for (const bool clean : {false, true})
            {
                // Both sides get the same drive and clean setting, so the ratio isolates the row
                // change; the reference is always row IV.
                auto variant = rowSwitches(row);
                auto reference = rowSwitches(3);
                for (auto* settings : {&variant, &reference})
                {
                    (*settings)["presenceDrive"] = p;
                    (*settings)["cleanAmp"] = clean ? 1 : 0;
                }
                const bool midBoostI = variant["midBoostI"] == 1;
                // The name becomes the test's name, so each must stay distinct after testNameOf.
                cases.push_back({"row " + std::to_string(row + 1) + (clean ? " clean" : "") + " drive " +
                                     std::to_string(static_cast<int>(p)),
                                 variant, reference, [=](double f) {
                                     return presence(row, clean, midBoostI, p, f) /
                                            presence(3, clean, false, p, f);
                                 }});
            }
    // The default mid boosts select row index 2 and the presence drive is 0; the trim multiplies
    // the clean voicing.
    cases.push_back({"clean trim and voicing", {{"cleanAmp", 1}}, {}, [](double f) {
                         return 0.19952623149688797 * presence(2, true, true, 0, f) /
                                presence(2, false, true, 0, f);
                     }});
    return cases;
}

// Every stage at rest: selector 1 (the plain path), row III at no presence drive, the drive 40 dB
// down, the clipper linear, the speaker at 4340 Hz, the treble flat.
std::complex<double> restingChain(double f, double rate)
{
    // Factor by factor: the input scale, the row-index-2 presence peak at p = 0, ×100 after the
    // low-drive stage, 0.01 from -40 dB of drive with bright off, the linear clipper, the vintage
    // stage's flat gain, the speaker, then the two output factors.
    return 0.011091748152624011 * peak(f, 374, 7015, 21, rate) * 100.0 * 0.01 * linearClipper(f, rate) *
           0.06309573444801933 * crossover(f, 4340, rate) * 63.09573444801931 * 0.251188643150958;
}

std::vector<ChainCase> ostrineChainCases()
{
    return {
        {"at rest", {}, restingChain},
        {"output half, half mix, phase inverted",
         {{"output", 0.5}, {"mix", 0.5}, {"phase", 1.0}},
         [](double f, double rate)
         { return -0.25 * 0.5 * restingChain(f, rate) + 0.5 * 3.9810717055349722 * 0.251188643150958; }},
    };
}

class OstrineChain : public testing::TestWithParam<ChainCase>
{
};

TEST_P(OstrineChain, IsTheProductOfItsSections)
{
    // Amplitude 1e-3, run at 44100, 48000 and 96000 Hz.
    expectChain<dspVXOstrine>(GetParam(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Settings, OstrineChain, testing::ValuesIn(ostrineChainCases()),
                         [](const auto& info) { return testNameOf(info.param.name); });

class OstrineStage : public testing::TestWithParam<RatioCase>
{
};

TEST_P(OstrineStage, ShapesTheSignalAsItsSection)
{
    // A quieter input than Krx1Test's 1e-4 keeps this chain linear for the ratio.
    expectResponseRatio<dspVXOstrine>(GetParam(), fs, 2e-5);
}

INSTANTIATE_TEST_SUITE_P(Controls, OstrineStage, testing::ValuesIn(ostrineCases()),
                         [](const auto& info) { return testNameOf(info.param.name); });

TEST(OstrinePresence, MidBoostValuesOtherThanZeroOrOneSelectRowFour)
{
    // 0.1 s of quiet noise; the output with both mid boosts at 0 is the row IV result every other
    // pair must reproduce.
    const auto input = whiteNoise(4800, 0.01);
    UnitRig<dspVXOstrine> reference(fs);
    reference.set({{"midBoostI", 0}, {"midBoostII", 0}, {"presenceDrive", 0.7}});
    const auto expected = reference.run(input);
    struct Case
    {
        double first, second;
    };
    for (const auto [first, second] : {Case{0.5, 0}, Case{0.5, 1}, Case{0, 0.999}, Case{2, 0}, Case{-1, 1}})
    {
        UnitRig<dspVXOstrine> rig(fs);
        rig.set({{"midBoostI", first}, {"midBoostII", second}, {"presenceDrive", 0.7}});
        EXPECT_TRUE(sameBits(rig.run(input), expected)) << first << ", " << second;
    }
}

TEST(OstrineMix, AtZeroPassesTheInputTimesTheDryGain)
{
    const auto input = whiteNoise(9600, 1.0);
    UnitRig<dspVXOstrine> rig(fs);
    // In the reference formulas the smoothed mix starts at 0 and its target is 0, so the wet term
    // is exactly zero whatever the drive and phase.
    rig.set({{"mix", 0.0}, {"amplifierDrive", 1.0}, {"phase", 1.0}});
    const auto output = rig.run(input);
    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ(output[i], input[i] * 3.9810717055349722 * 0.251188643150958) << i;
}

// The tone selector's weight at one sample, read from the first output sample of an impulse:
// the chain starts from rest, so that sample is linear in the mix of the tone paths.
double toneWeightAfter(double from, double to, double referenceFrom, double referenceTo,
                       int samplesAfterChange)
{
    // Holds the selector at `settled` for a full second so its ramps reach their targets, then
    // moves it, waits, and returns the first sample of an impulse.
    const auto firstSampleOfImpulse = [&](double settled, double selector, int wait)
    {
        UnitRig<dspVXOstrine> rig(fs);
        rig.set("sideSelector", settled);
        rig.runSilence(fs);
        rig.set("sideSelector", selector);
        rig.runSilence(static_cast<std::size_t>(wait));
        // A single quiet sample; the silence before it leaves every filter state at zero.
        std::vector<double> impulse(1, 1e-3);
        return rig.run(impulse)[0];
    };
    const double moving = firstSampleOfImpulse(from, to, samplesAfterChange);
    const double atFrom = firstSampleOfImpulse(referenceFrom, referenceFrom, samplesAfterChange);
    const double atTo = firstSampleOfImpulse(referenceTo, referenceTo, samplesAfterChange);
    // Both references wait just as long, so the moving run lies between them at the ramp's weight;
    // a weight of 0.25 puts it a quarter of the way from atFrom to atTo.
    return (moving - atFrom) / (atTo - atFrom);
}

TEST(OstrineToneSelector, CrossesOverLinearlyInOneHundredMilliseconds)
{
    // At 10/fs per step the ramp crosses 0 to 1 in fs/10 = 4800 samples, which is 100 ms.
    const int rampSamples = fs / 10;
    const double step = 10.0 / fs;
    for (const int waited : {0, 1, 1000, rampSamples / 2, rampSamples - 2})
    {
        // 1 → 2 moves the weight of path 2 up; 1 → 0 moves the plain path's weight down.
        EXPECT_NEAR(toneWeightAfter(1, 2, 1, 2, waited), (waited + 1) * step, 1e-9) << waited;
        EXPECT_NEAR(toneWeightAfter(1, 0, 0, 1, waited), 1.0 - (waited + 1) * step, 1e-9) << waited;
    }
    // After rampSamples − 1 samples of waiting the impulse sample is the 4800th step, and the ramp
    // clamps onto its target, so exact equality holds.
    EXPECT_EQ(toneWeightAfter(1, 2, 1, 2, rampSamples - 1), 1.0);
    EXPECT_EQ(toneWeightAfter(1, 0, 0, 1, rampSamples - 1), 0.0);
}
} // namespace

namespace
{
// With the output, the mix, the treble and the drive where their smoothed targets are 0, no block
// value tells one rate from another: a new rate must still have every design made again.
TEST(OstrineRateChange, DesignsAgainEvenWhenNoTargetTellsTheRates)
{
    const std::map<std::string, double> silentWet{
        {"output", 0.0}, {"mix", 0.0}, {"high", 1.0}, {"amplifierDrive", 1.0}, {"presenceDrive", 0.0}};
    UnitRig<dspVXOstrine> held(48000), designedEverySample(48000);
    // The two rigs differ only in this call, so after the same history their outputs must agree
    // bit for bit.
    designedEverySample.unit.setSettledDesignsReused(false);
    const auto input = whiteNoise(3 * 48000, 0.5, 4);
    for (auto* rig : {&held, &designedEverySample})
    {
        rig->set(silentWet);
        rig->run(std::vector<double>(input.begin(), input.begin() + 48000));
        // The rate moves to 96000 after the first 48000 samples, while the wet path is silent.
        rig->unit.instanceConstants(96000);
        rig->run(std::vector<double>(input.begin() + 48000, input.begin() + 96000));
        // Opening output and mix for the last 48000 samples makes any filter still designed for
        // the old rate show up in the comparison.
        rig->set({{"output", 1.0}, {"mix", 1.0}});
    }
    const std::vector<double> rest(input.begin() + 96000, input.end());
    EXPECT_TRUE(sameBits(held.run(rest), designedEverySample.run(rest)));
}
} // namespace
