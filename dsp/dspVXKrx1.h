/*
 * Declares a one-channel amplifier model built on the dspUnit base. The controls are turned once
 * per block into a Block, smoothers advanced each sample give Smoothed values, and Designs made
 * from those coefficients feed run. run works through filter memories grouped into four stage
 * structs. Constants depend only on the sample rate, and a HeldDesigns member keeps designs that
 * run receives alongside a designEverySample flag.
 */
#pragma once

#include "AntialiasedClipper.h"
#include "ButterworthLowPass.h"
#include "ControlSmoother.h"
#include "CookbookLowPass.h"
#include "FirstOrderSection.h"
#include "LinearRamp.h"
#include "PeakSection.h"
#include "ShelfOrPeak.h"
#include "dspUnit.h"

// Model of the KRX-1 amplifier simulator on one channel ("ventrexKrx1").
class dspVXKrx1 final : public dspUnit<dspVXKrx1>
{
public:
    void buildUserInterface(UI* ui) override;
    void instanceResetUserInterface() override;
    void metadata(Meta* m) override;
    using dspUnit::compute;

private:
    // Friendship lets the dspUnit base and HeldDesigns use the private constant, state and design
    // types and the static functions declared below.
    friend class dspUnit<dspVXKrx1>;
    friend class HeldDesigns<dspVXKrx1>;

    // Rate constants.
    struct Constants
    {
        double sigma = 0.0;
        double retain = 0.0;
        double sigma15 = 0.0;
        double sigma30 = 0.0;
        double sigmaHalf = 0.0;
        double phaseStep = 0.0;
        double piOverFs = 0.0;
        ShelfOrPeakDesign<Shelf::low> buzz;
        FixedPeakDesign punch;
        FirstOrderCoefficients<double> makeDownHighPass;
        FirstOrderCoefficients<double> unityHighPass;
        ShelfOrPeakDesign<Shelf::low> low;
        ShelfOrPeakDesign<Shelf::high> high;
        FirstOrderCoefficients<double> voicingShelf;
        PeakCoefficients<double> midCut;
        FirstOrderCoefficients<double> topLowPass;
        CookbookLowPassCoefficients cookbook;
        ButterworthCoefficients butterworth;
    };
    // Its only input is the sample rate fs, so the result needs rebuilding only when fs changes,
    // never when a control moves.
    static Constants constantsAt(double fs);

    // Values computed once per block from the controls; a selection is 1 or 0.
    template <typename V> struct Block
    {
        V crunchIn, punchIn, preampIn, buzzIn, driveIn, lowIn, highIn, levelIn, mixIn;
        V phaseTarget;
        V punchWidth; // rp = 1 − sqrt(|punch|)
        // Each of these is 1 or 0 and becomes a per-lane mask in Selections, which picks the
        // section of the buzz, low and high stages that lane takes.
        V buzzPeak, lowPeak, highPeak;
    };

    // The chain's memories in four stages, each with few enough to keep them in registers.
    template <typename V> struct PreampToDrive
    {
        FirstOrderSection<V> preampLowPass, preampHighPass;
        ShelfOrPeak<V> buzz;
        PeakSection<V> punch, crunch;
    };
    template <typename V> struct ClipperStage
    {
        AntialiasedClipper<V> clipper;
        FirstOrderSection<V> firstHighPass, secondHighPass;
    };
    template <typename V> struct Equaliser
    {
        ShelfOrPeak<V> low, high;
        FirstOrderSection<V> voicingShelf;
    };
    template <typename V> struct Voicing
    {
        PeakSection<V> midCut;
        FirstOrderSection<V> topLowPass;
        CookbookLowPass<V> cookbook;
        ButterworthLowPass<V> butterworth;
    };

    template <typename V> struct Smoothers
    {
        // Eleven memories in all, ten ControlSmoothers and one LinearRamp, matching the eleven
        // values of Smoothed; crunchGain has no control field of its own.
        ControlSmoother<V> crunch, crunchGain, punch, preamp, buzz, drive, low, high, level, mix;
        LinearRamp<V> phase;
    };

    template <typename V> struct State
    {
        Smoothers<V> smoothers;
        PreampToDrive<V> preampToDrive;
        ClipperStage<V> clipper;
        Equaliser<V> equaliser;
        Voicing<V> voicing;
    };

    // The smoothed values of one sample.
    template <typename V> struct Smoothed
    {
        // One value per smoother, so advance and now must fill these in the same order the
        // smoothers are read.
        V cs, cg, ps, qs, bs, ds, ls, hs, r, vs, ms;
    };

    template <typename V> struct PreampCoefficients
    {
        FirstOrderCoefficients<V> lowPass;
        FirstOrderCoefficients<V> highPass;
        V gain;
    };

    // Every design that follows a smoothed value.
    template <typename V> struct Designs
    {
        PreampCoefficients<V> preamp;
        ShelfOrPeakCoefficients<V> buzz;
        PeakCoefficients<V> punch;
        PeakCoefficients<V> crunch;
        ShelfOrPeakCoefficients<V> low;
        ShelfOrPeakCoefficients<V> high;
    };

    template <typename V> struct SampleControls
    {
        Smoothed<V> m;
        Designs<V> d;
    };

    // Which section of the buzz, low and high stages each lane takes.
    template <typename V> struct Selections
    {
        // Masks rather than booleans, so lanes of a multi-lane V can take different sections in
        // the same sample.
        Lanes::Mask<V> buzzPeak, lowPeak, highPeak;
    };

    Block<double> blockValues() const;
    template <typename V> static PreampCoefficients<V> designPreamp(const V& qs, const Constants& k);
    template <typename V>
    static PeakCoefficients<V> designPunch(const V& ps, const V& rp, const Constants& k);
    template <typename V>
    static PeakCoefficients<V> designCrunch(const V& cs, const V& cg, const Constants& k);
    // advance takes the smoothers by non-const reference and may move them, while now takes them
    // as const and only reads their state.
    template <typename V> static Smoothed<V> advance(Smoothers<V>& s, const Block<V>& b, const Constants& k);
    template <typename V>
    static Designs<V> design(const Smoothed<V>& m, const Block<V>& b, const Constants& k);
    template <typename V> static Smoothed<V> now(const Smoothers<V>& s);
    // Templated on the value type so one chain serves a single double lane and wider lane types;
    // count is the number of samples carried by channels.
    template <typename V>
    static void run(State<V>& s, const Block<V>& b, const Designs<V>& held, const Constants& k,
                    bool designEverySample, Lanes::Channels<V> channels, int count);

    // Controls.
    double buzz = 0.0;
    double crunch = 0.0;
    double drive = 0.0;
    double high = 0.0;
    double level = 0.0;
    double low = 0.0;
    double mix = 0.0;
    double phase = 0.0;
    double preamp = 0.0;
    double punch = 0.0;

    Constants constants;
    // The memories for a single double lane, kept between blocks so filters and smoothers continue
    // without a jump.
    State<double> state;
    HeldDesigns<dspVXKrx1> held;
};
