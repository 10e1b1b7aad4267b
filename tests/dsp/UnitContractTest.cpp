/*
 * Typed tests check what each unit type must keep to. They cover the controls and metadata it
 * reports, how it clamps the sample rate, what instanceConstants and instanceClear do to its
 * state, in-place, empty and time-stamped blocks, exact silence, reuse of settled designs,
 * wet-gain smoothing, stability at control extremes, and the phase ramp. RecordingUI and
 * RecordingMeta capture what buildUserInterface and metadata report. UnitRig drives the other
 * tests through its control map. corner builds settings from bit masks, so the extremes of many
 * controls are covered by a handful of masks.
 */
#include "ControlTables.h"
#include "Meta.h"
#include "UnitRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace
{
// Records what a unit registers, in order.
struct RecordingUI : UI
{
    // Each box opening is recorded as "open " plus its label, and each close as "close". This
    // gives a flat list of nesting events to compare.
    void openTabBox(const char* label) override { boxes.push_back(std::string("open ") + label); }
    void openHorizontalBox(const char* label) override { boxes.push_back(std::string("open ") + label); }
    void openVerticalBox(const char* label) override { boxes.push_back(std::string("open ") + label); }
    void closeBox() override { boxes.push_back("close"); }
    // Rows are stored as label, kind, initial, minimum, maximum, step. A button records all zeros.
    // A check button records initial 0, range 0 to 1 and step 1.
    void addButton(const char* label, double*) override { rows.push_back({label, "button", 0, 0, 0, 0}); }
    void addCheckButton(const char* label, double*) override { rows.push_back({label, "check", 0, 0, 1, 1}); }
    void addVerticalSlider(const char* label, double*, double i, double lo, double hi, double s) override
    {
        rows.push_back({label, "vertical", i, lo, hi, s});
    }
    void addHorizontalSlider(const char* label, double*, double i, double lo, double hi, double s) override
    {
        rows.push_back({label, "slider", i, lo, hi, s});
    }
    void addNumEntry(const char* label, double*, double i, double lo, double hi, double s) override
    {
        rows.push_back({label, "entry", i, lo, hi, s});
    }
    // Bargraphs record only their label and kind; their range is dropped.
    void addHorizontalBargraph(const char* label, double*, double, double) override
    {
        rows.push_back({label, "bargraph", 0, 0, 0, 0});
    }
    void addVerticalBargraph(const char* label, double*, double, double) override
    {
        rows.push_back({label, "bargraph", 0, 0, 0, 0});
    }
    // Soundfiles and per-control declarations are ignored.
    void addSoundfile(const char*, const char*, Soundfile**) override {}
    void declare(double*, const char*, const char*) override {}

    std::vector<std::string> boxes;
    std::vector<ControlRow> rows;
};

struct RecordingMeta : Meta
{
    // A key declared twice keeps its last value.
    void declare(const char* key, const char* value) override { pairs[key] = value; }
    std::map<std::string, std::string> pairs;
};

template <typename Unit> class UnitContract : public testing::Test
{
protected:
    using Traits = UnitTraits<Unit>;

    // Every control at its minimum or maximum, picked by the bits of mask.
    static std::map<std::string, double> corner(unsigned mask)
    {
        // Bit i of mask chooses control i in table order. For example, 0x2a5 sets bits 0, 2, 5, 7
        // and 9, which puts those controls at their maximum and all others at their minimum.
        std::map<std::string, double> settings;
        unsigned bit = 0;
        for (const auto& row : Traits::controls())
            settings[row.label] = (mask >> bit++) & 1u ? row.maximum : row.minimum;
        return settings;
    }

    // The list is built as: all minimum, all maximum, then for each control its one-hot mask and
    // that mask's complement, then randomCount masks. With n controls this makes 2 + 2n +
    // randomCount settings. The generator is seeded with 7, so the same list comes back each run.
    static std::vector<std::map<std::string, double>> cornerSettings(int randomCount)
    {
        const auto count = Traits::controls().size();
        std::vector<std::map<std::string, double>> settings{corner(0), corner(~0u)};
        for (unsigned i = 0; i < count; ++i)
        {
            settings.push_back(corner(1u << i));
            settings.push_back(corner(~(1u << i)));
        }
        std::mt19937 generator(7);
        for (int i = 0; i < randomCount; ++i)
            settings.push_back(corner(static_cast<unsigned>(generator())));
        return settings;
    }
};

using Units = testing::Types<dspVXKrx1, dspVXOstrine>;
TYPED_TEST_SUITE(UnitContract, Units);

TYPED_TEST(UnitContract, RegistersItsControlTableInOrderInsideOneBox)
{
    TypeParam unit;
    RecordingUI ui;
    unit.buildUserInterface(&ui);
    // The unit's only box must carry Traits::name, and the "name" metadata must carry the same
    // string.
    const std::string box = TestFixture::Traits::name;
    EXPECT_EQ(ui.boxes, (std::vector<std::string>{"open " + box, "close"}));
    const auto expected = TestFixture::Traits::controls();
    ASSERT_EQ(ui.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(ui.rows[i].label, expected[i].label);
        EXPECT_EQ(ui.rows[i].kind, expected[i].kind) << expected[i].label;
        // Check buttons are compared only by label and kind, because RecordingUI fills in their
        // range itself.
        if (expected[i].kind == "check")
            continue;
        EXPECT_EQ(ui.rows[i].initial, expected[i].initial) << expected[i].label;
        EXPECT_EQ(ui.rows[i].minimum, expected[i].minimum) << expected[i].label;
        EXPECT_EQ(ui.rows[i].maximum, expected[i].maximum) << expected[i].label;
        EXPECT_EQ(ui.rows[i].step, expected[i].step) << expected[i].label;
    }

    RecordingMeta meta;
    unit.metadata(&meta);
    EXPECT_EQ(meta.pairs["name"], box);
    EXPECT_FALSE(meta.pairs["filename"].empty());
    // Each unit must be mono: one input and one output.
    EXPECT_EQ(unit.getNumInputs(), 1);
    EXPECT_EQ(unit.getNumOutputs(), 1);
}

TYPED_TEST(UnitContract, PathAndLabelReachTheSameValueAndResetRestoresInitialValues)
{
    UnitRig<TypeParam> rig(48000);
    const std::string box = TestFixture::Traits::name;
    for (const auto& row : TestFixture::Traits::controls())
    {
        // A control's path is "/" + box + "/" + label. The path map and the label map must hold
        // the same pointer for it.
        EXPECT_EQ(rig.map.pathMap.at("/" + box + "/" + row.label), rig.map.labelMap.at(row.label));
        EXPECT_EQ(rig.get(row.label), row.initial) << row.label;
        // Each control is moved to 0.25, so the reset below has something to undo for any control
        // whose initial value is not 0.25.
        rig.set(row.label, 0.25);
    }
    // An unknown path is found in neither map, so set returns false.
    EXPECT_FALSE(rig.set("/" + box + "/nothing", 1.0));
    rig.unit.instanceResetUserInterface();
    for (const auto& row : TestFixture::Traits::controls())
        EXPECT_EQ(rig.get(row.label), row.initial) << row.label;
}

TYPED_TEST(UnitContract, RateIsClampedForTheConstantsButReportedAsPassed)
{
    // Each case pairs a requested rate with the working rate the unit must behave at. Rates below
    // 1 work as 1, rates above 192000 work as 192000, and 8000 stays as it is. getSampleRate must
    // still return the requested value.
    struct Case
    {
        int rate;
        int working;
    };
    const auto input = whiteNoise(2000, 0.5);
    const auto settings = TestFixture::corner(0x2a5u);
    for (const auto [rate, working] : {Case{0, 1}, Case{-44100, 1}, Case{1, 1}, Case{192001, 192000},
                                       Case{384000, 192000}, Case{8000, 8000}})
    {
        UnitRig<TypeParam> clamped(rate), reference(working);
        clamped.set(settings);
        reference.set(settings);
        EXPECT_EQ(clamped.unit.getSampleRate(), rate);
        const auto output = clamped.run(input);
        // Output bit-identical to a unit built at the working rate shows that the clamp reaches
        // the constants.
        EXPECT_TRUE(sameBits(output, reference.run(input))) << rate;
        // Even a 1 Hz working rate designs every section below its Nyquist frequency.
        EXPECT_TRUE(std::all_of(output.begin(), output.end(), [](double y) { return std::isfinite(y); }))
            << rate;
    }
}

TYPED_TEST(UnitContract, InstanceConstantsKeepsStateAndInstanceClearRestartsFromRest)
{
    const auto settings = TestFixture::corner(0x155u);
    const auto first = whiteNoise(3000, 0.5, 1);
    const auto second = whiteNoise(3000, 0.5, 2);

    UnitRig<TypeParam> kept(48000), uninterrupted(48000), cleared(48000), fresh(48000);
    // fresh is left out here, so it starts the second input from rest.
    for (auto* rig : {&kept, &uninterrupted, &cleared})
    {
        rig->set(settings);
        rig->run(first);
    }
    // Recomputing the constants at the same rate in mid-stream must leave the running state alone.
    // kept must continue exactly as uninterrupted does.
    kept.unit.instanceConstants(48000);
    EXPECT_TRUE(sameBits(kept.run(second), uninterrupted.run(second)));

    // A clear keeps the controls, so the cleared unit must behave like a fresh one set alike.
    cleared.unit.instanceClear();
    // fresh gets the same settings only now, having processed nothing.
    fresh.set(settings);
    EXPECT_TRUE(sameBits(cleared.run(second), fresh.run(second)));
}

TYPED_TEST(UnitContract, InPlaceEqualsSeparateArraysAndAnEmptyBlockDoesNothing)
{
    const auto settings = TestFixture::corner(0x0f3u);
    const auto input = whiteNoise(4096, 0.8);
    UnitRig<TypeParam> separate(44100), inPlace(44100);
    separate.set(settings);
    inPlace.set(settings);
    const auto expected = separate.run(input);

    std::vector<double> buffer = input;
    double* channel = buffer.data();
    // Eight blocks of 512 samples, each computed in place with the input pointer equal to the
    // output pointer.
    for (int start = 0; start < 4096; start += 512)
    {
        double* block = channel + start;
        inPlace.unit.compute(512, &block, &block);
        // An empty or negative block neither reads nor writes nor moves the state.
        double sentinel = 12345.0;
        double* sentinelChannel = &sentinel;
        // A block of 0 and a block of -3 come between the real blocks. The sentinel must stay put,
        // and the blocks that follow must still match.
        inPlace.unit.compute(0, &sentinelChannel, &sentinelChannel);
        inPlace.unit.compute(-3, &sentinelChannel, &sentinelChannel);
        ASSERT_EQ(sentinel, 12345.0);
    }
    // The expected output came from separate arrays in UnitRig::run's 256-sample blocks, so block
    // size must not change the result either.
    EXPECT_TRUE(sameBits(buffer, expected));

    // The time-stamped form is the same call.
    UnitRig<TypeParam> dated(44100);
    dated.set(settings);
    std::vector<double> datedOutput(input.size());
    double* in = const_cast<double*>(input.data());
    double* out = datedOutput.data();
    // The overload taking a date is reached through a dspBase reference. Called with date 1.5 over
    // one 4096-sample block, it must match the output above.
    static_cast<dspBase&>(dated.unit).compute(1.5, 4096, &in, &out);
    EXPECT_TRUE(sameBits(datedOutput, expected));
}

TYPED_TEST(UnitContract, SilenceInGivesExactlySilenceOut)
{
    // There are 2 + 2n + 8 corners, and each must give zeros over 4800 samples at 48000 Hz.
    // ASSERT_EQ uses ==, so -0.0 passes as well.
    for (const auto& settings : TestFixture::cornerSettings(8))
    {
        UnitRig<TypeParam> rig(48000);
        rig.set(settings);
        for (const double y : rig.runSilence(4800))
            ASSERT_EQ(y, 0.0);
    }
}

TYPED_TEST(UnitContract, DesigningOncePerSettledBlockChangesNoBit)
{
    // Controls move, settle completely, the rate changes under the settled unit, then they move
    // and settle again.
    struct Step
    {
        std::size_t length;
        bool moveControls;
        int newRate;
    };
    // The steps are three bursts of control motion (300, 300 and 100 samples), a 60000-sample
    // hold, a switch to 96000 while settled, another burst, a 90000-sample hold, and a switch to
    // 44100.
    const Step steps[] = {{300, true, 0},       {300, true, 0}, {100, true, 0},    {60000, false, 0},
                          {2000, false, 96000}, {256, true, 0}, {90000, false, 0}, {1000, false, 44100}};
    UnitRig<TypeParam> cached(48000), recomputed(48000);
    // recomputed does not reuse settled designs, so any bit that differs from cached comes from
    // that reuse.
    recomputed.unit.setSettledDesignsReused(false);
    std::mt19937 generator(3);
    int index = 0;
    for (const auto& step : steps)
    {
        if (step.moveControls)
        {
            std::map<std::string, double> settings;
            for (const auto& row : TestFixture::Traits::controls())
                settings[row.label] =
                    std::uniform_real_distribution<double>(row.minimum, row.maximum)(generator);
            cached.set(settings);
            recomputed.set(settings);
        }
        if (step.newRate != 0)
        {
            cached.unit.instanceConstants(step.newRate);
            recomputed.unit.instanceConstants(step.newRate);
        }
        // The seed is the step index, so each step's input differs and the first step uses seed 0.
        const auto input = whiteNoise(step.length, 0.9, static_cast<std::uint32_t>(index));
        ASSERT_TRUE(sameBits(cached.run(input), recomputed.run(input))) << "step " << index;
        ++index;
    }
}

TYPED_TEST(UnitContract, WetGainGlidesWithTheSmoothersTimeConstant)
{
    // Two units alike but for the wet gain, which acts after the whole chain: the ratio of their
    // outputs is the smoothed gain alone.
    using Traits = typename TestFixture::Traits;
    for (const int rate : {44100, 48000, 96000})
    {
        UnitRig<TypeParam> steady(rate), stepped(rate);
        const auto settle = whiteNoise(static_cast<std::size_t>(rate), 0.3, 1);
        // Both units process the same second of noise first, so their states match before the gain
        // step.
        steady.run(settle);
        stepped.run(settle);
        // Only stepped has its wet gain moved, to 0.5. Traits::wetGain names that control.
        stepped.set(Traits::wetGain, 0.5);
        const auto input = whiteNoise(static_cast<std::size_t>(rate / 10), 0.3, 2);
        const auto a = steady.run(input);
        const auto b = stepped.run(input);

        // The settled mix leaves a dry residue of up to about 1e-13 of the input; quiet outputs would
        // magnify it.
        const auto loud = [&](std::size_t n) { return std::abs(a[n]) > 1e-3; };
        // target is the settled gain ratio. retain is the per-sample decay: 0.999 at 44100, about
        // 0.99954 at 96000. The expected ratio at sample n is target + (1 - target)·retain^(n+1),
        // which starts one smoothing step below 1 and decays toward target.
        const double target = Traits::wetGainFactor(0.5);
        const double retain = 1.0 - 44.1 / rate;
        int checked = 0;
        for (std::size_t n = 0; n < input.size(); ++n)
        {
            if (!loud(n))
                continue;
            const double expected = target + (1.0 - target) * std::pow(retain, static_cast<double>(n + 1));
            ASSERT_NEAR(b[n] / a[n], expected, 1e-10) << rate << " Hz sample " << n;
            ++checked;
        }
        // More than half the samples must have been loud enough to check.
        EXPECT_GT(checked, static_cast<int>(input.size()) / 2) << rate;

        // About one time constant, fs/44.1 samples, after the step, 1 - 1/e of the way is done.
        const double timeConstant = rate / 44.1;
        std::size_t n = static_cast<std::size_t>(std::lround(timeConstant)) - 1;
        while (!loud(n))
            ++n;
        // progress is the fraction of the way from 1 to target. retain^(n+1) is close to
        // exp(-(n+1)/τ); at 44100 and τ = 1000 they differ by about 2e-4, inside the tolerance.
        // Near one time constant the value must also sit near 1 - 1/e, about 0.632.
        const double progress = (1.0 - b[n] / a[n]) / (1.0 - target);
        EXPECT_NEAR(progress, 1.0 - std::exp(-static_cast<double>(n + 1) / timeConstant), 5e-4) << rate;
        EXPECT_NEAR(progress, 1.0 - std::exp(-1.0), 2e-3) << rate;
    }
}

TYPED_TEST(UnitContract, StaysFiniteAndBoundedAtEveryRateAndControlExtreme)
{
    // Full-scale noise of 12000 samples is run in 512-sample blocks, at seven rates, with 2 + 2n +
    // 6 corners at each rate.
    const auto noise = whiteNoise(static_cast<std::size_t>(12000), 1.0, 11);
    for (const int rate : {8000, 22050, 32000, 44100, 48000, 96000, 192000})
        for (const auto& settings : TestFixture::cornerSettings(6))
        {
            UnitRig<TypeParam> rig(rate);
            rig.set(settings);
            const auto output = rig.run(noise, 512);
            // An unstable section grows without bound; the worst stable corner stays below 3.
            for (std::size_t i = 0; i < output.size(); ++i)
            {
                ASSERT_TRUE(std::isfinite(output[i])) << rate << " Hz sample " << i;
                // The bound of 10 leaves room above the stable peak noted above while still
                // catching growth.
                ASSERT_LT(std::abs(output[i]), 10.0) << rate << " Hz sample " << i;
            }
        }
}
} // namespace

namespace
{
template <typename Unit> class PhaseTurnover : public testing::Test
{
};
TYPED_TEST_SUITE(PhaseTurnover, Units);

TYPED_TEST(PhaseTurnover, TurnsTheWetSignalOverInAHundredthOfASecond)
{
    // The step 100/fs is rounded, so at some rates the ramp lands one sample late.
    struct Case
    {
        int rate;
        int samples;
    };
    // samples is the ramp's length at each rate: 221, 441, 481 and 960.
    for (const auto [rate, samples] :
         {Case{22050, 221}, Case{44100, 441}, Case{48000, 481}, Case{96000, 960}})
    {
        const std::size_t settle = static_cast<std::size_t>(rate) / 2;
        const auto before = whiteNoise(settle, 0.5, 1);
        const auto after = whiteNoise(static_cast<std::size_t>(samples + 100), 0.5, 2);

        // Only the phase ramp differs between the three, so the wet and dry parts are shared.
        UnitRig<TypeParam> upright(rate), turning(rate), inverted(rate);
        // inverted has phase on from the start, so it settles already inverted; turning is
        // switched only after settling.
        inverted.set("phase", 1.0);
        for (auto* rig : {&upright, &turning, &inverted})
            rig->run(before);
        turning.set("phase", 1.0);
        const auto a = upright.run(after);
        const auto b = turning.run(after);
        const auto c = inverted.run(after);

        // r falls by step each sample. At 44100 the step is about 0.002268, so r reaches 0 near
        // sample 441.
        const double step = 100.0 / rate;
        int checked = 0;
        for (int n = 0; n < samples - 1; ++n)
        {
            const double r = 1.0 - (n + 1) * step;
            // If b = a(1+f)/2 + c(1-f)/2, then f = (2b - a - c)/(a - c): 1 means upright and -1
            // means inverted. The expected f = r - (1-r)² goes from 1 at r = 1, through 0.25 at r
            // = 0.5, to -1 at r = 0.
            const double factor = (2.0 * b[n] - a[n] - c[n]) / (a[n] - c[n]);
            // Samples where upright and inverted nearly agree would magnify rounding, so they are
            // skipped.
            if (std::abs(a[n] - c[n]) > 1e-3)
            {
                ASSERT_NEAR(factor, r - (1.0 - r) * (1.0 - r), 1e-8) << rate << " Hz sample " << n;
                ++checked;
            }
        }
        EXPECT_GT(checked, samples / 2) << rate;
        // One sample before the ramp's end, turning must still differ from inverted. From the last
        // ramp sample on, the two must match exactly.
        EXPECT_NE(b[samples - 2], c[samples - 2]) << rate;
        for (std::size_t n = static_cast<std::size_t>(samples - 1); n < after.size(); ++n)
            ASSERT_EQ(b[n], c[n]) << rate << " Hz sample " << n;
    }
}
} // namespace
