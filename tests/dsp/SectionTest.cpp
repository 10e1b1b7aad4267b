/*
 * Tests the filter sections, smoothers, ramp, clipper, output law and design-angle helpers by
 * running them sample by sample against closed-form expectations. runOf binds a section template
 * and one coefficient set into a SectionRun that builds a fresh default-constructed section on
 * each call. steadySineResponse feeds that run a two-second cosine and correlates the second half
 * into a complex gain, which the parameterised suite compares with the matching Prototype analogue
 * response on the bilinear-warped axis. The remaining tests drive single instances directly and
 * check exact end values, agreement between shared and separate designs, and step-by-step
 * recurrences.
 */
#include "AntialiasedClipper.h"
#include "ButterworthLowPass.h"
#include "ControlSmoother.h"
#include "CookbookLowPass.h"
#include "DesignAngle.h"
#include "FirstOrderSection.h"
#include "LinearRamp.h"
#include "OutputLaw.h"
#include "PeakSection.h"
#include "ShelfOrPeak.h"
#include "SteadySine.h"
#include "ThirdOrderCrossover.h"
#include "UnitRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{
// steadySineResponse takes the rate as int and runs 2·fs samples, so each measurement at this rate
// processes 96000 samples.
constexpr int fs = 48000;
constexpr double pi = DesignAngle::pi;

using Response = std::function<std::complex<double>(double)>;

// A section under test: a fresh instance runs the whole signal.
using SectionRun = std::function<std::vector<double>(const std::vector<double>&)>;

// Coefficients are captured by value, so the closure stays usable after the caller's temporaries
// are gone; each call builds a new section, so measurements at different frequencies never share
// filter memory.
template <template <typename> class Section, typename Coefficients>
SectionRun runOf(Coefficients coefficients)
{
    return [coefficients](const std::vector<double>& input)
    {
        Section<double> section;
        std::vector<double> output;
        output.reserve(input.size());
        for (double x : input)
            output.push_back(section.process(x, coefficients));
        return output;
    };
}

// One row of the parameterised suite: the run to measure, its analogue reference, and a frequency
// added to the probe list.
struct ResponseCase
{
    const char* name;
    SectionRun run;
    Response expected;
    double corner; // the centre or corner frequency
};

FixedPeakDesign peakAt(double f0, double bandwidth)
{
    return FixedPeakDesign::of(pi * f0, pi * bandwidth, fs);
}

// Full digital angle in radians per sample: 300 Hz at 48 kHz gives 2π·300/48000 ≈ 0.0393.
ShelfAngle angleAt(double f)
{
    return ShelfAngle::of(2.0 * pi * f / fs);
}

FirstOrderCoefficients<double> lowShelfAt(double f, double gainDb)
{
    return angleAt(f).lowShelf(shelfAmplitude(gainDb));
}

FirstOrderCoefficients<double> highShelfAt(double f, double gainDb)
{
    return angleAt(f).highShelf(shelfAmplitude(gainDb));
}

std::vector<ResponseCase> responseCases()
{
    // K is the cotangent and T the tangent of the same half-angle π·1000/48000 ≈ 0.0654, so T ≈
    // 0.0655 and K ≈ 15.26; the K and T builders are each checked against the same prototype
    // shape.
    const double K1000 = 1.0 / std::tan(pi * 1000.0 / fs);
    const double T1000 = std::tan(pi * 1000.0 / fs);
    // Full angle for the cookbook design, whose cosine and sin/(2Q) with Q = 1.454 are passed in
    // directly.
    const double w5550 = 2.0 * pi * 5550.0 / fs;
    return {
        {"low-pass from K", runOf<FirstOrderSection>(FirstOrderCoefficients<double>::lowPassK(K1000, 0.5)),
         [](double f) { return Prototype::lowPass(f, 1000.0, 0.5, fs); }, 1000.0},
        {"low-pass from T", runOf<FirstOrderSection>(FirstOrderCoefficients<double>::lowPassT(T1000, 2.0)),
         [](double f) { return Prototype::lowPass(f, 1000.0, 2.0, fs); }, 1000.0},
        {"high-pass from K", runOf<FirstOrderSection>(FirstOrderCoefficients<double>::highPassK(K1000, 0.25)),
         [](double f) { return Prototype::highPass(f, 1000.0, 0.25, fs); }, 1000.0},
        {"high-pass from T", runOf<FirstOrderSection>(FirstOrderCoefficients<double>::highPassT(T1000, 1.0)),
         [](double f) { return Prototype::highPass(f, 1000.0, 1.0, fs); }, 1000.0},
        {"low shelf -20 dB", runOf<FirstOrderSection>(lowShelfAt(300.0, -20.0)),
         [](double f) { return Prototype::lowShelf(f, 300.0, -20.0, fs); }, 300.0},
        {"low shelf +9 dB", runOf<FirstOrderSection>(lowShelfAt(227.0, 9.0)),
         [](double f) { return Prototype::lowShelf(f, 227.0, 9.0, fs); }, 227.0},
        {"high shelf -6 dB", runOf<FirstOrderSection>(highShelfAt(680.0, -6.0)),
         [](double f) { return Prototype::highShelf(f, 680.0, -6.0, fs); }, 680.0},
        {"high shelf +15 dB", runOf<FirstOrderSection>(highShelfAt(1875.0, 15.0)),
         [](double f) { return Prototype::highShelf(f, 1875.0, 15.0, fs); }, 1875.0},
        {"peak plus 12 dB", runOf<PeakSection>(peakAt(1000.0, 500.0).at(12.0)),
         [](double f) { return Prototype::peak(f, 1000.0, 500.0, 12.0, fs); }, 1000.0},
        {"peak minus 12 dB", runOf<PeakSection>(peakAt(1000.0, 500.0).at(-12.0)),
         [](double f) { return Prototype::peak(f, 1000.0, 500.0, -12.0, fs); }, 1000.0},
        {"peak +24 dB wide", runOf<PeakSection>(peakAt(690.0, 10000.0).at(24.0)),
         [](double f) { return Prototype::peak(f, 690.0, 10000.0, 24.0, fs); }, 690.0},
        {"fixed mid cut",
         runOf<PeakSection>(
             PeakCoefficients<double>::fixed(pi * 813.0, 6126.105674500097, 25833.573425706873, fs)),
         [](double f) { return Prototype::peak(f, 813.0, 1950.0, -12.5, fs); }, 813.0},
        {"Butterworth +20 dB",
         runOf<ButterworthLowPass>(ButterworthCoefficients::design(1.0 / std::tan(pi * 2500.0 / fs), 10.0)),
         [](double f) { return Prototype::secondOrderLowPass(f, 2500.0, 1.0 / std::sqrt(2.0), 10.0, fs); },
         2500.0},
        {"cookbook low-pass",
         runOf<CookbookLowPass>(
             CookbookLowPassCoefficients::design(std::cos(w5550), std::sin(w5550) / (2.0 * 1.454))),
         [](double f) { return Prototype::secondOrderLowPass(f, 5550.0, 1.454, 1.0, fs); }, 5550.0},
        {"crossover 4340 Hz",
         runOf<ThirdOrderCrossover>(CrossoverCoefficients<double>::design(std::tan(pi * 4340.0 / fs))),
         [](double f) { return Prototype::crossover(f, 4340.0, fs); }, 4340.0},
    };
}

// Printing only the name keeps gtest failure messages readable, since a std::function member has
// no printer of its own.
void PrintTo(const ResponseCase& c, std::ostream* os)
{
    *os << c.name;
}

class SectionResponse : public testing::TestWithParam<ResponseCase>
{
};

TEST_P(SectionResponse, MatchesItsPrototypeAtDcCornerAndNearNyquist)
{
    const auto& c = GetParam();
    // Probes DC, the corner, 100 Hz and 23520 Hz just below Nyquist; all are whole hertz at this
    // rate, so the one-second correlation window holds whole cycles.
    for (const double f : {0.0, c.corner, 100.0, 0.49 * fs})
    {
        const auto measured = steadySineResponse(c.run, f, fs);
        const auto expected = c.expected(f);
        // The dB comparison runs only where the reference is not near a zero, since the logarithm
        // diverges there; the complex check below still applies.
        if (std::abs(expected) > 1e-6)
        {
            EXPECT_NEAR(Prototype::dB(measured), Prototype::dB(expected), 1e-4)
                << c.name << " at " << f << " Hz";
        }
        // Comparing complex values checks phase as well as magnitude; the 1e-9 absolute floor lets
        // a reference that is exactly zero pass.
        EXPECT_LT(std::abs(measured - expected), 1e-6 * std::abs(expected) + 1e-9) << c.name << " at " << f;
    }
}

// Every non-alphanumeric character becomes an underscore, so "low shelf -20 dB" is named
// low_shelf__20_dB.
INSTANTIATE_TEST_SUITE_P(AllSections, SectionResponse, testing::ValuesIn(responseCases()),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (auto& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(SectionEnds, ShelvesAndPeaksHitTheirStatedGains)
{
    // At 0 Hz and fs/2 steadySineResponse uses a scale of 1, and the response of a
    // real-coefficient section there is real, so only the real part is compared.
    const auto dc = [](const SectionRun& run) { return steadySineResponse(run, 0.0, fs).real(); };
    const auto nyquist = [](const SectionRun& run) { return steadySineResponse(run, fs / 2.0, fs).real(); };

    const auto lowShelf = runOf<FirstOrderSection>(lowShelfAt(300.0, -20.0));
    // −20 dB is 10^(−20/20) = 0.1 at DC, with unity at Nyquist.
    EXPECT_NEAR(dc(lowShelf), 0.1, 1e-12);
    EXPECT_NEAR(nyquist(lowShelf), 1.0, 1e-12);

    const auto highShelf = runOf<FirstOrderSection>(highShelfAt(680.0, -6.0));
    EXPECT_NEAR(dc(highShelf), 1.0, 1e-12);
    // The high shelf mirrors this: unity at DC and 10^(−6/20) ≈ 0.501 at Nyquist.
    EXPECT_NEAR(nyquist(highShelf), std::pow(10.0, -6.0 / 20.0), 1e-12);

    for (const double gain : {12.0, -12.0})
    {
        const auto peak = runOf<PeakSection>(peakAt(1000.0, 500.0).at(gain));
        // A peak must hit its stated gain exactly at its centre while leaving DC at unity.
        EXPECT_NEAR(Prototype::dB(steadySineResponse(peak, 1000.0, fs)), gain, 1e-9);
        EXPECT_NEAR(dc(peak), 1.0, 1e-12);
    }
}

TEST(PeakSectionTest, ZeroGainPassesTheSignal)
{
    PeakSection<double> peak;
    const auto coefficients = peakAt(53.0, 275.0).at(0.0);
    // With zero gain every output sample must equal its input within 1e-12.
    for (const double x : whiteNoise(4096, 1.0))
        ASSERT_NEAR(peak.process(x, coefficients), x, 1e-12);
}

TEST(PeakSectionTest, FollowingGainScalesTheOutput)
{
    PeakSection<double> plain, scaled;
    const auto coefficients = peakAt(2000.0, 17000.0).at(18.0);
    // The third process argument must scale the output sample by sample; the absolute tolerance is
    // loose because outputs are about 40 times larger.
    for (const double x : whiteNoise(4096, 1.0))
        ASSERT_NEAR(scaled.process(x, coefficients, 39.8), 39.8 * plain.process(x, coefficients), 1e-9);
}

TEST(ShelfOrPeakTest, BothSectionsRunSoEitherTakesOverWithCurrentMemories)
{
    const ShelfOrPeakDesign<Shelf::low> design{angleAt(284.0), peakAt(53.0, 275.0)};
    ShelfOrPeak<double> stage;
    FirstOrderSection<double> shelfAlone;
    PeakSection<double> peakAlone;

    const auto input = whiteNoise(2000, 1.0);
    for (std::size_t n = 0; n < input.size(); ++n)
    {
        // The gain glides through zero while the selection flips every 500 samples.
        const double gainDb = 7.5 - 15.0 * static_cast<double>(n) / input.size();
        // The peak is selected for n in 0–499 and 1000–1499, so selection flips at 500, 1000 and
        // 1500.
        const bool peakSelected = (n / 500) % 2 == 0;
        const auto k = design.at(gainDb);
        const double shelved = shelfAlone.process(input[n], k.shelf);
        const double peaked = peakAlone.process(input[n], k.peak);
        // Exact equality requires the stage to run both sections every sample with the standalone
        // arithmetic; otherwise the section taking over at a flip would start from stale memories.
        ASSERT_EQ(stage.process(input[n], k, peakSelected), peakSelected ? peaked : shelved) << n;
    }
}

// The shelf and the peak share one power of ten and one division; each still is the section its
// own design gives.
template <Shelf kind> void expectSharedDesignsEqualTheirOwn()
{
    const ShelfOrPeakDesign<kind> design{angleAt(1875.0), peakAt(5557.0, 10732.0)};
    for (const double gainDb : {-20.0, -7.5, 0.0, 3.0, 15.0})
    {
        const auto k = design.at(gainDb);
        const double A = shelfAmplitude(gainDb);
        const auto shelf = kind == Shelf::low ? design.angle.lowShelf(A) : design.angle.highShelf(A);
        const auto peak = design.peak.at(gainDb);
        // The tolerance is relative at 1e-15, with a tiny absolute floor so a coefficient expected
        // to be zero must come out essentially zero.
        for (const auto& [actual, expected] : {std::pair{k.shelf.b0, shelf.b0},
                                               {k.shelf.b1, shelf.b1},
                                               {k.shelf.a1, shelf.a1},
                                               {k.peak.b0, peak.b0},
                                               {k.peak.b2, peak.b2},
                                               {k.peak.a1, peak.a1},
                                               {k.peak.a2, peak.a2}})
            EXPECT_NEAR(actual, expected, 1e-15 * std::abs(expected) + 1e-300) << gainDb;
    }
}

TEST(ShelfOrPeakTest, OneGainDesignsBothSectionsAsTheirOwnDesigns)
{
    expectSharedDesignsEqualTheirOwn<Shelf::low>();
    expectSharedDesignsEqualTheirOwn<Shelf::high>();
}

TEST(ControlSmootherTest, ReachesOneMinusOneOverEAfterItsTimeConstant)
{
    for (const int rate : {44100, 48000, 96000, 192000})
    {
        // sigma + retain = 1, so a constant input of 1 settles at 1; the expected recurrence y_n =
        // sigma + retain·y_(n−1) from y_0 = 0 gives y_n = 1 − retain^n.
        const double sigma = 44.1 / rate;
        const double retain = 1.0 - 44.1 / rate;
        ControlSmoother<double> smoother;
        // At 48 kHz this is round(1088.4) = 1088 samples, and (1 − 1/N)^N for large N approaches
        // e^−1, hence the 5e-4 tolerance on 1 − 1/e.
        const int timeConstant = static_cast<int>(std::lround(rate / 44.1));
        double y = 0.0;
        for (int n = 1; n <= timeConstant; ++n)
        {
            y = smoother.next(sigma * 1.0, retain);
            ASSERT_NEAR(y, 1.0 - std::pow(retain, n), 1e-12) << rate << " Hz, sample " << n;
        }
        EXPECT_NEAR(y, 1.0 - std::exp(-1.0), 5e-4) << rate;
    }
}

TEST(ControlSmootherTest, FollowsAtOnceWhereItsPoleWouldLeaveTheUnitInterval)
{
    // weight divides by the rate exactly, and retain is 1 − 44.1/rate with no rounding difference
    // allowed.
    EXPECT_EQ(ControlSmoother<double>::weight(661.5, 48000.0), 661.5 / 48000.0);
    EXPECT_EQ(ControlSmoother<double>::retain(48000.0), 1.0 - 44.1 / 48000.0);
    // At these rates 1 − 44.1/rate is zero or negative (−43.1 at 1 Hz); the smoother is expected
    // to output 0.7 from the very first sample and hold it.
    for (const double rate : {1.0, 20.0, 44.0})
    {
        ControlSmoother<double> smoother;
        for (int n = 0; n < 50; ++n)
            ASSERT_NEAR(smoother.next(ControlSmoother<double>::weight(44.1 * 0.7, rate),
                                      ControlSmoother<double>::retain(rate)),
                        0.7, 1e-15)
                << rate << " Hz sample " << n;
    }
}

TEST(LinearRampTest, LandsExactlyOnItsTargetAndStays)
{
    struct Case
    {
        double target;
        int samplesToLand;
    };
    // Steps are 0.01: a target of 1.0 lands on the 100th call, 0.005 on the first call, and 0.5 on
    // the 50th; earlier outputs must stay strictly below the target.
    for (const auto [target, samplesToLand] : {Case{1.0, 100}, Case{0.005, 1}, Case{0.5, 50}})
    {
        LinearRamp<double> ramp;
        for (int n = 1; n < samplesToLand; ++n)
            ASSERT_LT(ramp.next(target, 0.01), target) << target << " sample " << n;
        EXPECT_EQ(ramp.next(target, 0.01), target) << target;
        for (int n = 0; n < 10; ++n)
            ASSERT_EQ(ramp.next(target, 0.01), target);
    }
}

TEST(LinearRampTest, FallsBackTowardsALowerTarget)
{
    // After 100 rising steps the ramp sits exactly at 1.0; falling to 0.25 in steps of 0.01 should
    // take 75 samples, and the 1000 cap stops the loop if it never lands exactly.
    LinearRamp<double> ramp;
    for (int n = 0; n < 100; ++n)
        ramp.next(1.0, 0.01);
    ASSERT_EQ(ramp.current(), 1.0);
    double previous = 1.0;
    int samples = 0;
    while (ramp.current() != 0.25 && samples < 1000)
    {
        const double value = ramp.next(0.25, 0.01);
        EXPECT_NEAR(previous - value, 0.01, 1e-12);
        previous = value;
        ++samples;
    }
    EXPECT_EQ(samples, 75);
}

TEST(AntialiasedClipperTest, ConstantInputsSettleOnTheClippedLevel)
{
    struct Case
    {
        double scaledInput;
        double expected;
    };
    // Inputs are divided by the clipper's input gain, so the level after that gain is 0.5, −0.5,
    // 10 or −10; values beyond ±1 settle at the clip level.
    const double P = AntialiasedClipper<double>::inputGain;
    for (const auto [scaled, expected] :
         {Case{0.5, 0.5}, Case{-0.5, -0.5}, Case{10.0, 1.0}, Case{-10.0, -1.0}})
    {
        AntialiasedClipper<double> clipper;
        for (int n = 0; n < 2; ++n)
            clipper.process(scaled / P);
        for (int n = 2; n < 10; ++n)
            EXPECT_NEAR(clipper.process(scaled / P), expected, 1e-15) << scaled << " sample " << n;
    }
}

TEST(AntialiasedClipperTest, InsideTheLinearRangeDelaysAndScales)
{
    const double P = AntialiasedClipper<double>::inputGain;
    struct Case
    {
        const char* name;
        std::function<double(int)> input;
    };
    const Case cases[] = {
        {"slow ramp", [&](int n) { return (-0.9 + 1.8 * n / 2000.0) / P; }},
        {"fast sine", [&](int n) { return 0.8 * std::sin(2.9 * n) / P; }},
    };
    for (const auto& c : cases)
    {
        AntialiasedClipper<double> clipper;
        double x1 = 0.0, x2 = 0.0;
        for (int n = 0; n < 2000; ++n)
        {
            const double x = c.input(n);
            // The taps 1, 4, 1 over 6 sum to 1, so a constant settles at P·x; the history starts
            // at zero, like the clipper's.
            const double expected = (P * x + 4.0 * P * x1 + P * x2) / 6.0;
            ASSERT_NEAR(clipper.process(x), expected, 1e-12) << c.name << " sample " << n;
            x2 = x1;
            x1 = x;
        }
    }
}

TEST(AntialiasedClipperTest, NeverLeavesTheClipRangeAndIsOdd)
{
    AntialiasedClipper<double> positive, negative;
    // Noise scaled by 50 drives the clipper far past its linear range; the output must stay within
    // ±1 and a second instance fed −x must return exactly −y.
    for (const double x : whiteNoise(20000, 50.0))
    {
        const double y = positive.process(x);
        ASSERT_LE(std::abs(y), 1.0 + 1e-6);
        ASSERT_EQ(negative.process(-x), -y);
    }
}

TEST(OutputLawTest, PhaseRampTurnsTheWetSignalOver)
{
    struct Case
    {
        double r;
        double factor;
    };
    // The four cases fit −r² + 3r − 1, whose smaller root is (3 − √5)/2 ≈ 0.382.
    const double zeroCrossing = (3.0 - std::sqrt(5.0)) / 2.0;
    for (const auto [r, factor] : {Case{1.0, 1.0}, Case{0.0, -1.0}, Case{0.5, 0.25}, Case{zeroCrossing, 0.0}})
        EXPECT_NEAR(phasedWet(0.8, r), 0.8 * factor, 1e-15) << r;
    // Both endpoints must be exact, not merely within tolerance.
    EXPECT_EQ(phasedWet(0.8, 1.0), 0.8);
    EXPECT_EQ(phasedWet(0.8, 0.0), -0.8);
}

TEST(DesignAngleTest, LimitsOnlyAngleAboveTheLimit)
{
    // 18500 Hz at 48 kHz is a half-angle of 0.385π and is left unchanged; at 32 kHz it would be
    // 0.578π and is limited to 0.45π.
    EXPECT_EQ(DesignAngle::prewarp(pi * 18500.0, 48000.0), std::tan(pi * 18500.0 / 48000.0));
    EXPECT_EQ(DesignAngle::fullAngle(2.0 * pi * 5550.0, 44100.0), 2.0 * pi * 5550.0 / 44100.0);
    EXPECT_EQ(DesignAngle::prewarp(pi * 18500.0, 32000.0), std::tan(0.45 * pi));
    // 9344 Hz at 8 kHz would be a full angle of 2.336π and is limited to 0.9π, twice the
    // half-angle limit.
    EXPECT_EQ(DesignAngle::fullAngle(2.0 * pi * 9344.0, 8000.0), 0.9 * pi);
    EXPECT_EQ(DesignAngle::limitHalf(std::nan("")), 0.45 * pi);

    struct Case
    {
        int rate;
        double expected;
    };
    // Rates of 1 or below, including zero and negative ones, become 1; 2 passes through, and
    // anything above 192000 is capped there.
    for (const auto [rate, expected] : {Case{0, 1.0}, Case{-48000, 1.0}, Case{1, 1.0}, Case{2, 2.0},
                                        Case{192000, 192000.0}, Case{384000, 192000.0}})
        EXPECT_EQ(DesignAngle::workingRate(rate), expected) << rate;
}
} // namespace
