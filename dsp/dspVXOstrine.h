/*
 * Declares a one-channel amplifier model on the dspUnit base, together with the types its
 * processing passes between steps. Rate-only designs live in Constants, once-per-block control
 * values in Block, and per-sample smoothed values and their filter designs in Smoothed and
 * Designs. The filter memories are split across three stage structs inside State, which also holds
 * the smoothers. The controls are plain double fields written by the interface sliders.
 */
#pragma once

#include "AntialiasedClipper.h"
#include "ControlSmoother.h"
#include "FirstOrderSection.h"
#include "LinearRamp.h"
#include "PeakSection.h"
#include "ThirdOrderCrossover.h"
#include "dspUnit.h"

// Model of the Ostrine amplifier simulator on one channel ("ventrexOstrineMono").
class dspVXOstrine final : public dspUnit<dspVXOstrine>
{
public:
    void buildUserInterface(UI* ui) override;
    void instanceResetUserInterface() override;
    void metadata(Meta* m) override;
    using dspUnit::compute;

private:
    // Friendship lets the dspUnit base and HeldDesigns reach the private types and static
    // functions declared below.
    friend class dspUnit<dspVXOstrine>;
    friend class HeldDesigns<dspVXOstrine>;

    // Rate constants.
    struct Constants
    {
        double sigma = 0.0;
        double retain = 0.0;
        double phaseStep = 0.0;
        double toneStep = 0.0;
        double piOverFs = 0.0;
        FirstOrderCoefficients<double> toneShelf;
        PeakCoefficients<double> toneNotch;
        FirstOrderCoefficients<double> toneHighPass;
        FirstOrderCoefficients<double> lowDriveShelf;
        // A shelf angle without a gain, since this shelf's gain follows a smoothed control and is
        // applied per design.
        ShelfAngle brightShelfAngle;
        FirstOrderCoefficients<double> vintageLowPass;
        // Both crossover designs are built up front, so switching speakerEdge needs no redesign.
        CrossoverCoefficients<double> speakerEdgeOn;
        CrossoverCoefficients<double> speakerEdgeOff;
        FirstOrderCoefficients<double> closeMikingShelf;
        ShelfAngle highShelfAngle;
    };
    static Constants constantsAt(double fs);

    // Values computed once per block from the controls; a switch is 1 (on) or 0.
    template <typename V> struct Block
    {
        // The ramp targets are raw values (phaseTarget is 1 − phase, the tone targets are 1 or 0),
        // while the In values are targets already multiplied by sigma.
        V phaseTarget, pathTwoTarget, plainTarget;
        V outputIn, driveIn, presenceIn, highIn, mixIn;
        // The presence peak of the selected row: f0 = start + span·I, bandwidth = base + spread·I,
        // gain = ps²·curve + midBoost·ps + 21 dB.
        V presenceStart, presenceSpan, bandwidthBase, bandwidthSpread, presenceCurve, midBoost;
        // An extra gain applied after the presence peak that depends only on the clean switch.
        V cleanTrim;
        // Each is 1 or 0, and run compares each with zero once per block.
        V lowDriveOn, brightOn, vintageOn, speakerEdgeOn, closeMikingOn;
    };

    // The chain's memories in three stages, each with few enough to keep them in registers.
    template <typename V> struct ToneToDrive
    {
        FirstOrderSection<V> toneShelf;
        PeakSection<V> toneNotch;
        FirstOrderSection<V> toneHighPass;
        PeakSection<V> presence;
        FirstOrderSection<V> lowDrive;
        FirstOrderSection<V> bright;
    };
    template <typename V> struct ClipperStage
    {
        AntialiasedClipper<V> clipper;
        FirstOrderSection<V> vintage;
    };
    template <typename V> struct Speaker
    {
        ThirdOrderCrossover<V> crossover;
        FirstOrderSection<V> closeMiking;
        FirstOrderSection<V> highShelf;
    };

    template <typename V> struct Smoothers
    {
        // The three LinearRamps can reach their targets exactly, which run checks by equality,
        // while the five ControlSmoothers are checked with settled.
        LinearRamp<V> phase, pathTwo, plain;
        ControlSmoother<V> output, drive, presence, high, mix;
    };

    template <typename V> struct State
    {
        Smoothers<V> smoothers;
        ToneToDrive<V> toneToDrive;
        ClipperStage<V> clipper;
        Speaker<V> speaker;
    };

    // The smoothed values of one sample.
    template <typename V> struct Smoothed
    {
        // Filled in order from the phase, output, drive, presence, pathTwo, plain, high and mix
        // smoothers, so r is the phase ramp, S and R the tone ramps, and ms the mix.
        V r, os, as, ps, S, R, hs, ms;
    };

    template <typename V> struct DriveCoefficients
    {
        FirstOrderCoefficients<V> brightShelf;
        // The square of the bright shelf's amplitude; it is used instead of the shelf when bright
        // is off.
        V flatGain;
    };

    // Every design that follows a smoothed value.
    template <typename V> struct Designs
    {
        // Each member is either rebuilt per sample or taken whole from the held set, depending on
        // whether its smoother is moving.
        PeakCoefficients<V> presence;
        DriveCoefficients<V> drive;
        FirstOrderCoefficients<V> high;
    };

    template <typename V> struct SampleControls
    {
        // One sample's smoothed values paired with the designs made from them, read by every stage
        // through at(i).
        Smoothed<V> m;
        Designs<V> d;
    };

    Block<double> blockValues() const;
    template <typename V>
    static PeakCoefficients<V> designPresence(const V& ps, const Block<V>& b, const Constants& k);
    template <typename V> static DriveCoefficients<V> designDrive(const V& as, const Constants& k);
    template <typename V> static FirstOrderCoefficients<V> designHigh(const V& hs, const Constants& k);
    template <typename V> static Smoothed<V> advance(Smoothers<V>& s, const Block<V>& b, const Constants& k);
    template <typename V> static Smoothed<V> now(const Smoothers<V>& s);
    template <typename V>
    static Designs<V> design(const Smoothed<V>& m, const Block<V>& b, const Constants& k);
    template <typename V>
    static void run(State<V>& s, const Block<V>& b, const Designs<V>& held, const Constants& k,
                    bool designEverySample, Lanes::Channels<V> channels, int count);

    // Controls.
    double amplifierDrive = 0.0;
    double brightSwitch = 0.0;
    double cleanAmp = 0.0;
    double closeMiking = 0.0;
    double high = 0.0;
    double lowDrive = 0.0;
    double midBoostI = 0.0;
    double midBoostII = 0.0;
    double mix = 0.0;
    double output = 0.0;
    double phase = 0.0;
    double presenceDrive = 0.0;
    double sideSelector = 0.0;
    double speakerEdge = 0.0;
    double vintageTube = 0.0;

    // constants holds the designs for the current sample rate, and state carries the single-lane
    // filter and smoother memories between blocks.
    Constants constants;
    State<double> state;
    HeldDesigns<dspVXOstrine> held;
};
