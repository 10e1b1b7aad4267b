/*
 * Runs one channel through an amplifier model whose fixed filters are designed per sample rate and
 * whose moving filters follow smoothed controls. constantsAt builds the rate-only designs, and
 * blockValues turns control positions into a Block of targets, switches and presence-table entries
 * once per block. In run, advance steps the smoothers each sample and designPresence, designDrive
 * and designHigh rebuild only the designs whose smoother is still moving; the rest come from the
 * held set. The signal then passes three stages (tone and drive, clipper, speaker and output) via
 * SampleLoops::runChain, which is instantiated for double and TwoLanes.
 */
#include "dspVXOstrine.h"

#include "DesignAngle.h"
#include "Meta.h"
#include "OutputLaw.h"
#include "SampleLoops.h"
#include "UI.h"

#include <cmath>

using DesignAngle::fullAngle;
using DesignAngle::pi;
using DesignAngle::prewarp;

void dspVXOstrine::metadata(Meta* m)
{
    m->declare("name", "ventrexOstrineMono");
    m->declare("filename", "dspVXOstrine.cpp");
}

void dspVXOstrine::buildUserInterface(UI* ui)
{
    ui->openVerticalBox("ventrexOstrineMono");
    // Arguments are label, field, initial value, minimum, maximum and step; a step of 1.0 turns a
    // slider into a switch, and the initial values here match instanceResetUserInterface.
    ui->addHorizontalSlider("amplifierDrive", &amplifierDrive, 0.0, 0.0, 1.0, 0.001);
    ui->addHorizontalSlider("brightSwitch", &brightSwitch, 0.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("cleanAmp", &cleanAmp, 0.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("closeMiking", &closeMiking, 0.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("high", &high, 1.0, 0.0, 1.0, 0.001);
    ui->addHorizontalSlider("lowDrive", &lowDrive, 1.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("midBoostI", &midBoostI, 1.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("midBoostII", &midBoostII, 1.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("mix", &mix, 1.0, 0.0, 1.0, 0.001);
    ui->addHorizontalSlider("output", &output, 1.0, 0.0, 1.0, 0.001);
    ui->addCheckButton("phase", &phase);
    ui->addHorizontalSlider("presenceDrive", &presenceDrive, 0.0, 0.0, 1.0, 0.001);
    // Three positions, 0, 1 and 2, which blockValues turns into the two tone-ramp targets.
    ui->addHorizontalSlider("sideSelector", &sideSelector, 1.0, 0.0, 2.0, 1.0);
    ui->addHorizontalSlider("speakerEdge", &speakerEdge, 1.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("vintageTube", &vintageTube, 0.0, 0.0, 1.0, 1.0);
    ui->closeBox();
}

dspVXOstrine::Constants dspVXOstrine::constantsAt(double fs)
{
    Constants k;

    // sigma pre-scales each smoothed control target in blockValues, and retain is the per-sample
    // factor that advance and run's settled checks pass to every ControlSmoother.
    k.sigma = ControlSmoother<double>::weight(44.1, fs);
    k.retain = ControlSmoother<double>::retain(fs);
    // Per-sample steps for the LinearRamps; at 48000 Hz they are about 0.00208 for phase and
    // 0.000208 for the tone ramps, so the tone selector moves ten times more slowly.
    k.phaseStep = 100.0 / fs;
    k.toneStep = 10.0 / fs;
    k.piOverFs = pi / fs;

    // These designs depend on fs alone, so each is made once per rate and never per block or per
    // sample.
    k.toneShelf =
        ShelfAngle::of(fullAngle(2.0 * pi * 300.0, fs)).lowShelf(0.7079457843841379, 1.4125375446227544);
    k.toneNotch = PeakCoefficients<double>::fixed(pi * 790.0, 471.23889803846896, 29733.164372212494, fs);
    k.toneHighPass = FirstOrderCoefficients<double>::highPassT(prewarp(pi * 300.0, fs), 1.0);

    k.lowDriveShelf =
        ShelfAngle::of(fullAngle(2.0 * pi * 224.0, fs)).lowShelf(0.31622776601683794, 3.162277660168379);
    // Only the angle is kept, because the gain of this shelf follows the smoothed drive and is
    // applied in designDrive; the treble shelf below is kept the same way.
    k.brightShelfAngle = ShelfAngle::of(fullAngle(2.0 * pi * 2600.0, fs));
    k.vintageLowPass =
        FirstOrderCoefficients<double>::lowPassK(1.0 / prewarp(pi * 1300.0, fs), 0.06309573444801933);
    // Two complete crossover designs, one of which run picks per block from the speakerEdge
    // switch.
    k.speakerEdgeOn = CrossoverCoefficients<double>::design(prewarp(pi * 4340.0, fs));
    k.speakerEdgeOff = CrossoverCoefficients<double>::design(prewarp(pi * 3340.0, fs));

    k.closeMikingShelf =
        ShelfAngle::of(fullAngle(2.0 * pi * 680.0, fs)).highShelf(0.7079457843841379, 1.4125375446227544);
    k.highShelfAngle = ShelfAngle::of(fullAngle(2.0 * pi * 3350.0, fs));
    return k;
}

void dspVXOstrine::instanceResetUserInterface()
{
    // Same values as the initial values given in buildUserInterface, so a reset matches a freshly
    // built interface.
    amplifierDrive = 0.0;
    brightSwitch = 0.0;
    cleanAmp = 0.0;
    closeMiking = 0.0;
    high = 1.0;
    lowDrive = 1.0;
    midBoostI = 1.0;
    midBoostII = 1.0;
    mix = 1.0;
    output = 1.0;
    phase = 0.0;
    presenceDrive = 0.0;
    sideSelector = 1.0;
    speakerEdge = 1.0;
    vintageTube = 0.0;
}

dspVXOstrine::Block<double> dspVXOstrine::blockValues() const
{
    // One row of the presence table: start and end frequency with clean off and on, and the
    // bandwidth span with clean off.
    struct PresenceRow
    {
        double start, end, cleanStart, cleanEnd, span;
    };
    // Rows are indexed by the two mid-boost switches; with clean on, the bandwidth spread is fixed
    // in blockValues and span is not read.
    static constexpr PresenceRow presenceRows[4] = {{540.0, 4500.0, 667.0, 9000.0, 11485.0},
                                                    {423.0, 3120.0, 456.0, 5681.0, 11985.0},
                                                    {374.0, 3107.0, 482.0, 6347.0, 8785.0},
                                                    {752.0, 5400.0, 353.0, 9344.0, 14585.0}};
    const auto& k = constants;

    // Switches: a value truncated towards zero that is not 0 counts as on.
    const auto on = [](double control) { return std::trunc(control) != 0.0 ? 1.0 : 0.0; };
    const bool clean = on(cleanAmp) != 0.0;
    const int row = (midBoostI == 1.0 && midBoostII == 0.0)   ? 0
                    : (midBoostII == 1.0 && midBoostI == 0.0) ? 1
                    : (midBoostI == 1.0 && midBoostII == 1.0) ? 2
                                                              : 3;
    const PresenceRow& presence = presenceRows[row];
    // The span handed to the presence design is end minus start; row 0 with clean off gives 540 Hz
    // and 4500 − 540 = 3960 Hz.
    const double presenceStart = clean ? presence.cleanStart : presence.start;

    // Positional initialisation, so the order must match Block's fields exactly. The smoothed
    // inputs arrive already multiplied by sigma; amplifierDrive 0 gives −40 and 0.25 gives −40·(1
    // − 0.5) = −20 before scaling. Each switch arrives as 1 or 0.
    return {1.0 - phase,
            sideSelector >= 2.0 ? 1.0 : 0.0,
            sideSelector >= 1.0 ? 1.0 : 0.0,
            k.sigma * (output * output),
            k.sigma * (-40.0 * (1.0 - std::sqrt(amplifierDrive))),
            k.sigma * presenceDrive,
            k.sigma * (-36.0 * (1.0 - high)),
            k.sigma * mix,
            presenceStart,
            (clean ? presence.cleanEnd : presence.end) - presenceStart,
            clean ? 18340.0 : 7015.0,
            clean ? 31660.0 : presence.span,
            clean ? 21.0 : 25.0,
            midBoostI == 1.0 ? 3.0 : 0.0,
            cleanAmp >= 1.0 ? 0.19952623149688797 : 1.0,
            on(lowDrive),
            on(brightSwitch),
            on(vintageTube),
            on(speakerEdge),
            on(closeMiking)};
}

template <typename V>
PeakCoefficients<V> dspVXOstrine::designPresence(const V& ps, const Block<V>& b, const Constants& k)
{
    // I = ps³ makes the peak move slowly near zero; row 0, clean off, midBoostI on and ps = 0.5
    // give I = 0.125, f0 = 540 + 3960·0.125 = 1035 Hz, bandwidth 7015 + 11485·0.125 = 8450.625 and
    // gain 0.25·25 + 3·0.5 + 21 = 28.75 dB.
    const V I = ps * (ps * ps);
    const V f0 = b.presenceSpan * I + b.presenceStart;
    const V bandwidth = I * b.bandwidthSpread + b.bandwidthBase;
    const V gainDb = ps * ps * b.presenceCurve + b.midBoost * ps + 21.0;
    return designMovingPeak(f0, bandwidth, gainDb, k.piOverFs);
}

// The bright low shelf at 2600 Hz with gain as, A = 10^(0.025·as), and the flat gain
// 10^(0.05·as) = A².
template <typename V>
dspVXOstrine::DriveCoefficients<V> dspVXOstrine::designDrive(const V& as, const Constants& k)
{
    const V A = shelfAmplitude(as);
    return {k.brightShelfAngle.lowShelf(A), A * A};
}

// The treble high shelf at 3350 Hz with gain hs.
template <typename V> FirstOrderCoefficients<V> dspVXOstrine::designHigh(const V& hs, const Constants& k)
{
    return k.highShelfAngle.highShelf(shelfAmplitude(hs));
}

// Reads the smoothers without moving them; the order must match Smoothed's fields, as in advance.
template <typename V> dspVXOstrine::Smoothed<V> dspVXOstrine::now(const Smoothers<V>& s)
{
    return {s.phase.current(),   s.output.current(), s.drive.current(), s.presence.current(),
            s.pathTwo.current(), s.plain.current(),  s.high.current(),  s.mix.current()};
}

template <typename V>
dspVXOstrine::Designs<V> dspVXOstrine::design(const Smoothed<V>& m, const Block<V>& b, const Constants& k)
{
    // Makes all three moving designs from one set of smoothed values, for use where a design is
    // held instead of rebuilt.
    return {designPresence(m.ps, b, k), designDrive(m.as, k), designHigh(m.hs, k)};
}

template <typename V>
dspVXOstrine::Smoothed<V> dspVXOstrine::advance(Smoothers<V>& s, const Block<V>& b, const Constants& k)
{
    // The three ramps step by fixed amounts towards raw targets, while the five ControlSmoothers
    // take the sigma-scaled inputs with retain; the order fills Smoothed positionally.
    const double retain = k.retain;
    return {s.phase.next(b.phaseTarget, k.phaseStep),
            s.output.next(b.outputIn, retain),
            s.drive.next(b.driveIn, retain),
            s.presence.next(b.presenceIn, retain),
            s.pathTwo.next(b.pathTwoTarget, k.toneStep),
            s.plain.next(b.plainTarget, k.toneStep),
            s.high.next(b.highIn, retain),
            s.mix.next(b.mixIn, retain)};
}

template <typename V>
void dspVXOstrine::run(State<V>& s, const Block<V>& b, const Designs<V>& held, const Constants& k,
                       bool designEverySample, Lanes::Channels<V> channels, int count)
{
    const double retain = k.retain;
    // Switches are read once per block, so a flip takes effect at the next block boundary without
    // smoothing; only the tone selector is ramped.
    const auto lowDriveOn = b.lowDriveOn != 0.0;
    const auto brightOn = b.brightOn != 0.0;
    const auto vintageOn = b.vintageOn != 0.0;
    const auto closeMikingOn = b.closeMikingOn != 0.0;
    // Chosen once here for the whole block, so the crossover's coefficients cannot change
    // mid-block.
    const auto speakerEdge =
        CrossoverCoefficients<V>::select(b.speakerEdgeOn != 0.0, k.speakerEdgeOn, k.speakerEdgeOff);
    auto& smoothers = s.smoothers;

    // A smoother at its fixed point keeps its value for the whole block, and so does every design
    // made from it: such designs are made once, here.
    const auto moves = [&](bool settled) { return designEverySample || !settled; };
    const bool presenceMoves = moves(smoothers.presence.settled(b.presenceIn, retain));
    const bool driveMoves = moves(smoothers.drive.settled(b.driveIn, retain));
    const bool highMoves = moves(smoothers.high.settled(b.highIn, retain));
    const auto& sm = smoothers;
    // A ramp counts as settled only when its current value equals the target exactly in every
    // lane; anyMoves then tells runChain whether any control can still change within the block.
    const bool restMoves = !(sm.output.settled(b.outputIn, retain) && sm.mix.settled(b.mixIn, retain) &&
                             Lanes::all(sm.phase.current() == b.phaseTarget) &&
                             Lanes::all(sm.pathTwo.current() == b.pathTwoTarget) &&
                             Lanes::all(sm.plain.current() == b.plainTarget));
    const bool anyMoves = presenceMoves || driveMoves || highMoves || restMoves;

    // The chain in three stages, reading each sample's smoothed values and designs through at(i).
    const auto chain = [&](auto at)
    {
        const SampleLoops::Stage toneToDrive{
            s.toneToDrive, [&, at](ToneToDrive<V>& st, const V& x, int i)
            {
                const auto& [m, d] = at(i);
                const V N = x * 0.011091748152624011;

                // Tone selector: path 2, the plain signal or path 0, crossed over linearly.
                const V pathTwo = st.toneNotch.process(st.toneShelf.process(N, k.toneShelf), k.toneNotch);
                const V pathZero = st.toneHighPass.process(N, k.toneHighPass);
                // S and R crossfade the three paths: selector 2 gives S = R = 1 (path two only), 1
                // gives S = 0, R = 1 (plain N) and 0 gives S = R = 0 (path zero), with linear
                // mixes while the ramps move.
                V v = m.S * pathTwo + (1.0 - m.S) * ((1.0 - m.R) * pathZero + m.R * N);

                v = st.presence.process(v, d.presence) * b.cleanTrim;
                const V lowCut = st.lowDrive.process(v, k.lowDriveShelf);
                // Both the shelved and unshelved signals are computed every sample, so the shelf's
                // memory stays current and switching does not resume from a stale state; lowDrive
                // on takes the unshelved signal.
                v = Lanes::select(lowDriveOn, v, lowCut) * 100.0;

                const V brightened = st.bright.process(v, d.drive.brightShelf);
                // With bright off the signal still gets the flat gain A², so the level follows the
                // drive control either way.
                return Lanes::select(brightOn, brightened, v * d.drive.flatGain);
            }};
        const SampleLoops::Stage clipper{s.clipper, [&](ClipperStage<V>& st, const V& v, int)
                                         {
                                             const V clipped = st.clipper.process(v);
                                             // The vintage low pass runs every sample, whether or
                                             // not its result is selected, for the same reason as
                                             // the shelves above.
                                             const V tube = st.vintage.process(clipped, k.vintageLowPass);
                                             return Lanes::select(vintageOn, tube,
                                                                  clipped * 0.06309573444801933);
                                         }};
        const SampleLoops::Stage speakerAndOutput{
            s.speaker, [&, at](Speaker<V>& st, const V& in, int i)
            {
                const auto& [m, d] = at(i);
                V v = st.crossover.process(in, speakerEdge);
                const V miked = st.closeMiking.process(v, k.closeMikingShelf);
                v = st.highShelf.process(Lanes::select(closeMikingOn, miked, v), d.high);

                const V x = channels.read(i);
                // x is the input sample at i, read as the dry signal, while in is the previous
                // stage's output; mix weights wet by ms and dry by 1 − ms.
                const V wet = v * m.ms * m.os * 63.09573444801931;
                return (phasedWet(wet, m.r) + (1.0 - m.ms) * (x * 3.9810717055349722)) * 0.251188643150958;
            }};
        return std::tuple{toneToDrive, clipper, speakerAndOutput};
    };

    // The per-sample controls start from the smoothers' current values and the held designs; the
    // update lambda then advances the smoothers and refreshes only the designs that move.
    SampleLoops::runChain(
        channels, count, SampleControls<V>{now(smoothers), held}, anyMoves, smoothers,
        [&](Smoothers<V>& st, SampleControls<V>& c)
        {
            // The designs that move are made for every sample; the others hold.
            auto& [m, d] = c;
            m = advance(st, b, k);
            // Held designs are valid here only because a settled smoother keeps its value for the
            // whole block.
            d.presence = presenceMoves ? designPresence(m.ps, b, k) : held.presence;
            d.drive = driveMoves ? designDrive(m.as, k) : held.drive;
            d.high = highMoves ? designHigh(m.hs, k) : held.high;
        },
        chain);
}

// now and design are instantiated for double only, while run is instantiated for both double and
// TwoLanes.
template dspVXOstrine::Smoothed<double> dspVXOstrine::now(const Smoothers<double>&);
template dspVXOstrine::Designs<double> dspVXOstrine::design(const Smoothed<double>&, const Block<double>&,
                                                            const Constants&);
template void dspVXOstrine::run(State<double>&, const Block<double>&, const Designs<double>&,
                                const Constants&, bool, Lanes::Channels<double>, int);
template void dspVXOstrine::run(State<TwoLanes>&, const Block<TwoLanes>&, const Designs<TwoLanes>&,
                                const Constants&, bool, Lanes::Channels<TwoLanes>, int);
