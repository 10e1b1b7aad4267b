/*
 * Implements the ventrexKrx1 unit. On each block, blockValues turns the ten controls into smoother
 * inputs. run steps the smoothers per sample through advance, which design and the per-sample
 * designers turn into filter coefficients. It then pushes the input through a four-stage chain:
 * pre-amp to drive, clipper, equaliser, then voicing and the wet/dry output. Designs whose
 * smoothers are settled come from the held set. The templates are instantiated for one channel
 * (double) and two lanes (TwoLanes).
 */
#include "dspVXKrx1.h"

#include "Decibels.h"
#include "DesignAngle.h"
#include "Meta.h"
#include "OutputLaw.h"
#include "SampleLoops.h"
#include "UI.h"

#include <cmath>

using DesignAngle::fullAngle;
using DesignAngle::limitHalf;
using DesignAngle::pi;
using DesignAngle::prewarp;

void dspVXKrx1::metadata(Meta* m)
{
    m->declare("name", "ventrexKrx1");
    m->declare("filename", "dspVXKrx1.cpp");
}

// Every control sits in one box, so MapUI paths read "/ventrexKrx1/drive". phase is a check
// button, 0 or 1.
void dspVXKrx1::buildUserInterface(UI* ui)
{
    ui->openVerticalBox("ventrexKrx1");
    ui->addHorizontalSlider("buzz", &buzz, 0.0, -1.0, 1.0, 0.001);
    ui->addHorizontalSlider("crunch", &crunch, 0.0, 0.0, 1.0, 0.001);
    ui->addHorizontalSlider("drive", &drive, 0.0, 0.0, 1.0, 0.001);
    ui->addHorizontalSlider("high", &high, 0.0, -1.0, 1.0, 0.001);
    ui->addHorizontalSlider("level", &level, 1.0, 0.0, 1.0, 0.001);
    ui->addHorizontalSlider("low", &low, 0.0, -1.0, 1.0, 0.001);
    ui->addHorizontalSlider("mix", &mix, 1.0, 0.0, 1.0, 0.001);
    ui->addCheckButton("phase", &phase);
    ui->addHorizontalSlider("preamp", &preamp, 0.0, -1.0, 1.0, 0.001);
    ui->addHorizontalSlider("punch", &punch, 0.0, -1.0, 1.0, 0.001);
    ui->closeBox();
}

// fs is the working rate passed in by dspUnit. Everything that depends only on the rate is made
// here once.
dspVXKrx1::Constants dspVXKrx1::constantsAt(double fs)
{
    Constants k;

    k.sigma = ControlSmoother<double>::weight(44.1, fs);
    k.retain = ControlSmoother<double>::retain(fs);
    k.sigma15 = ControlSmoother<double>::weight(661.5, fs);
    k.sigma30 = ControlSmoother<double>::weight(1323.0, fs);
    k.sigmaHalf = ControlSmoother<double>::weight(22.05, fs);
    // The phase ramp moves by 100/fs per sample, so a full turn at fs = 48000 takes 480 samples.
    k.phaseStep = 100.0 / fs;
    k.piOverFs = pi / fs;

    k.buzz = {ShelfAngle::of(fullAngle(2.0 * pi * 284.0, fs)),
              FixedPeakDesign::of(pi * 53.0, pi * 275.0, fs)};
    // pi is passed as pi·B, so designPunch multiplies its own per-sample bandwidth into
    // bandwidthTerm.
    k.punch = FixedPeakDesign::of(pi * 690.0, pi, fs);

    // One prewarped K serves both 57 Hz high-passes, one with a gain argument and one at unity.
    const double K57 = 1.0 / prewarp(pi * 57.0, fs);
    k.makeDownHighPass = FirstOrderCoefficients<double>::highPassK(K57, 0.06309573444801933);
    k.unityHighPass = FirstOrderCoefficients<double>::highPassK(K57, 1.0);

    k.low = {ShelfAngle::of(fullAngle(2.0 * pi * 227.0, fs)), FixedPeakDesign::of(pi * 80.0, pi * 320.0, fs)};
    k.high = {ShelfAngle::of(fullAngle(2.0 * pi * 1875.0, fs)),
              FixedPeakDesign::of(pi * 5557.0, 33715.57235832566, fs)};

    k.voicingShelf =
        ShelfAngle::of(fullAngle(2.0 * pi * 57.0, fs)).lowShelf(1.1329871910788283, 0.8826225114229242);
    k.midCut = PeakCoefficients<double>::fixed(pi * 813.0, 6126.105674500097, 25833.573425706873, fs);
    k.topLowPass = FirstOrderCoefficients<double>::lowPassT(prewarp(pi * 18500.0, fs), 1.0);

    const double w5550 = fullAngle(2.0 * pi * 5550.0, fs);
    k.cookbook = CookbookLowPassCoefficients::design(std::cos(w5550), 0.343878954607978 * std::sin(w5550));
    k.butterworth = ButterworthCoefficients::design(1.0 / prewarp(pi * 2500.0, fs), 10.000000000000002);
    return k;
}

// Matches the initial values given in buildUserInterface.
void dspVXKrx1::instanceResetUserInterface()
{
    buzz = 0.0;
    crunch = 0.0;
    drive = 0.0;
    high = 0.0;
    level = 1.0;
    low = 0.0;
    mix = 1.0;
    phase = 0.0;
    preamp = 0.0;
    punch = 0.0;
}

// Each target is multiplied by its smoothing weight to make the smoother's input. Gains in dB
// scale by sign: punch 0.5 gives 24·0.5 = 12, and punch −0.5 gives 28·(−0.5) = −14. phase on makes
// the ramp target 0, which turns the wet signal over. punch 0.25 gives a punchWidth of 1 − 0.5 =
// 0.5. The last three flags pick a peak for values ≥ 0 and a shelf below that.
dspVXKrx1::Block<double> dspVXKrx1::blockValues() const
{
    const auto& k = constants;
    const double kp = punch >= 0.0 ? 24.0 : 28.0;
    const double kl = low >= 0.0 ? 9.0 : 12.0;
    const double kh = high >= 0.0 ? 15.0 : 20.0;
    const double gd = Decibels::powerOfTen(drive, 1.6);
    return {k.sigma * crunch,
            k.sigma * (kp * punch),
            k.sigmaHalf * (preamp + 1.0),
            k.sigma15 * buzz,
            k.sigma * gd,
            k.sigma * (kl * low),
            k.sigma * (kh * high),
            k.sigma * level,
            k.sigma * mix,
            1.0 - phase,
            1.0 - std::sqrt(std::fabs(punch)),
            buzz >= 0.0 ? 1.0 : 0.0,
            low >= 0.0 ? 1.0 : 0.0,
            high >= 0.0 ? 1.0 : 0.0};
}

// The pre-amp's low-pass at 6670 + 1775·(1 − qs) Hz and high-pass at 20 + 338·qs⁶ Hz, from
// T = tan(pi·f/fs), sharing one division; its gain 10^(1.8·qs).
template <typename V>
dspVXKrx1::PreampCoefficients<V> dspVXKrx1::designPreamp(const V& qs, const Constants& k)
{
    // qs = 0 puts the low-pass at 8445 Hz and qs = 1 at 6670 Hz. The high-pass runs from 20 Hz to
    // 358 Hz.
    const V lowT = Lanes::tan(limitHalf(k.piOverFs * (6670.0 + 1775.0 * (1.0 - qs))));
    const V qs2 = qs * qs;
    const V highT = Lanes::tan(limitHalf(k.piOverFs * (20.0 + 338.0 * (qs2 * qs2 * qs2))));
    const V lowB = 0.031622776601683805 * lowT;
    const UnscaledFirstOrder<V> lowPass{lowB, lowB, 1.0 + lowT, lowT - 1.0};
    const UnscaledFirstOrder<V> highPass{V(1.0), V(-1.0), 1.0 + highT, highT - 1.0};
    // Each a0 is inverted as the other a0 over their product, which costs one division instead of
    // two.
    const V inverseProduct = 1.0 / (lowPass.a0 * highPass.a0);
    return {lowPass.normalised(highPass.a0 * inverseProduct),
            highPass.normalised(lowPass.a0 * inverseProduct), Decibels::powerOfTen(qs, 1.8)};
}

// At 690 Hz, bandwidth from rp and the sign of ps: 1100 Hz to 10000 Hz for a boost, 542 Hz to
// 10000 Hz for a cut.
template <typename V> PeakCoefficients<V> dspVXKrx1::designPunch(const V& ps, const V& rp, const Constants& k)
{
    // Example: ps ≥ 0 and rp = 0.5 give (10000 − 1100)·0.5 + 1100 = 5550 Hz.
    const V narrowest = Lanes::select(ps >= 0.0, V(1100.0), V(542.0));
    const V bandwidth = (10000.0 - narrowest) * rp + narrowest;
    return k.punch.unscaled(ps, Decibels::powerOfTen(ps, 0.05), bandwidth * k.punch.bandwidthTerm)
        .normalised();
}

// At 1000 + 3870·cs² Hz, bandwidth 17000 + 3000·(1 − sqrt(cs)), gain cg.
template <typename V>
PeakCoefficients<V> dspVXKrx1::designCrunch(const V& cs, const V& cg, const Constants& k)
{
    // cs = 0 gives 1000 Hz with bandwidth 20000. cs = 1 gives 4870 Hz with bandwidth 17000.
    const V f0 = 1000.0 + 3870.0 * (cs * cs);
    const V bandwidth = 17000.0 + 3000.0 * (1.0 - Lanes::sqrt(cs));
    return designMovingPeak(f0, bandwidth, cg, k.piOverFs);
}

// Crunch is stepped first because crunchGain's input is sigma30 times the new cs. Phase moves by a
// fixed step rather than by retain. The field order must match Smoothed, as in now.
template <typename V>
dspVXKrx1::Smoothed<V> dspVXKrx1::advance(Smoothers<V>& s, const Block<V>& b, const Constants& k)
{
    const double retain = k.retain;
    const V cs = s.crunch.next(b.crunchIn, retain);
    return {cs,
            s.crunchGain.next(k.sigma30 * cs, retain),
            s.punch.next(b.punchIn, retain),
            s.preamp.next(b.preampIn, retain),
            s.buzz.next(b.buzzIn, retain),
            s.drive.next(b.driveIn, retain),
            s.low.next(b.lowIn, retain),
            s.high.next(b.highIn, retain),
            s.phase.next(b.phaseTarget, k.phaseStep),
            s.level.next(b.levelIn, retain),
            s.mix.next(b.mixIn, retain)};
}

// Reads the smoothers without stepping them. HeldDesigns and the resting set use it.
template <typename V> dspVXKrx1::Smoothed<V> dspVXKrx1::now(const Smoothers<V>& s)
{
    return {s.crunch.current(), s.crunchGain.current(), s.punch.current(), s.preamp.current(),
            s.buzz.current(),   s.drive.current(),      s.low.current(),   s.high.current(),
            s.phase.current(),  s.level.current(),      s.mix.current()};
}

// HeldDesigns calls this with the values at the start of the block.
template <typename V>
dspVXKrx1::Designs<V> dspVXKrx1::design(const Smoothed<V>& m, const Block<V>& b, const Constants& k)
{
    return {designPreamp(m.qs, k),       k.buzz.at(m.bs), designPunch(m.ps, b.punchWidth, k),
            designCrunch(m.cs, m.cg, k), k.low.at(m.ls),  k.high.at(m.hs)};
}

template <typename V>
void dspVXKrx1::run(State<V>& s, const Block<V>& b, const Designs<V>& held, const Constants& k,
                    bool designEverySample, Lanes::Channels<V> channels, int count)
{
    const double retain = k.retain;
    // The shelf-or-peak choices follow the block's control signs and hold for the whole block.
    const Selections<V> selected{b.buzzPeak != 0.0, b.lowPeak != 0.0, b.highPeak != 0.0};
    auto& smoothers = s.smoothers;

    // A smoother at its fixed point keeps its value for the whole block, and so does every design
    // made from it: such designs are made once, here.
    const auto moves = [&](bool settled) { return designEverySample || !settled; };
    // Setting designEverySample forces every design to move.
    const bool preampMoves = moves(smoothers.preamp.settled(b.preampIn, retain));
    const bool buzzMoves = moves(smoothers.buzz.settled(b.buzzIn, retain));
    const bool punchMoves = moves(smoothers.punch.settled(b.punchIn, retain));
    // The gain smoother's input is taken from crunch's current value, as advance would make it.
    const bool crunchMoves =
        moves(smoothers.crunch.settled(b.crunchIn, retain) &&
              smoothers.crunchGain.settled(k.sigma30 * smoothers.crunch.current(), retain));
    const bool lowMoves = moves(smoothers.low.settled(b.lowIn, retain));
    const bool highMoves = moves(smoothers.high.settled(b.highIn, retain));
    // Drive, level, mix and phase have no designs. They only decide whether smoothers must step
    // per sample, so designEverySample does not apply to them.
    const bool restMoves =
        !(smoothers.drive.settled(b.driveIn, retain) && smoothers.level.settled(b.levelIn, retain) &&
          smoothers.mix.settled(b.mixIn, retain) && Lanes::all(smoothers.phase.current() == b.phaseTarget));
    const bool anyMoves =
        preampMoves || buzzMoves || punchMoves || crunchMoves || lowMoves || highMoves || restMoves;

    // The chain in four stages, reading each sample's smoothed values and designs through at(i).
    const auto chain = [&](auto at)
    {
        const SampleLoops::Stage preampToDrive{
            s.preampToDrive, [&, at](PreampToDrive<V>& st, const V& x, int i)
            {
                // m holds the smoothed values and d the designs. Drive (m.ds) is applied as the
                // gain after the crunch peak.
                const auto& [m, d] = at(i);
                V v = st.preampLowPass.process(x, d.preamp.lowPass);
                v = st.preampHighPass.process(v, d.preamp.highPass) * d.preamp.gain;
                v = st.buzz.process(v, d.buzz, selected.buzzPeak);
                v = st.punch.process(v, d.punch);
                return st.crunch.process(v, d.crunch, m.ds);
            }};
        // Uses only rate constants, so the sample index is ignored.
        const SampleLoops::Stage clipper{s.clipper, [&](ClipperStage<V>& st, const V& v, int)
                                         {
                                             const V clipped = st.clipper.process(v);
                                             return st.secondHighPass.process(
                                                 st.firstHighPass.process(clipped, k.makeDownHighPass),
                                                 k.unityHighPass);
                                         }};
        const SampleLoops::Stage equaliser{s.equaliser, [&, at](Equaliser<V>& st, const V& v, int i)
                                           {
                                               const auto& d = at(i).d;
                                               const V lowered = st.low.process(v, d.low, selected.lowPeak);
                                               return st.voicingShelf.process(
                                                   st.high.process(lowered, d.high, selected.highPeak),
                                                   k.voicingShelf);
                                           }};
        const SampleLoops::Stage voicingAndOutput{s.voicing, [&, at](Voicing<V>& st, const V& in, int i)
                                                  {
                                                      const auto& m = at(i).m;
                                                      V v = st.midCut.process(in, k.midCut);
                                                      v = st.topLowPass.process(v, k.topLowPass);
                                                      v = st.cookbook.process(v, k.cookbook);
                                                      v = st.butterworth.process(v, k.butterworth);
                                                      // Wet is level·mix·signal, and the dry input is
                                                      // weighted by 1 − mix. stageByStage writes a chunk
                                                      // only after its last stage, so channels.read(i)
                                                      // comes before that sample is written.
                                                      const V wet = m.vs * m.ms * v;
                                                      return phasedWet(wet, m.r) +
                                                             channels.read(i) * (1.0 - m.ms);
                                                  }};
        return std::tuple{preampToDrive, clipper, equaliser, voicingAndOutput};
    };

    // With nothing moving, every stage reads the start-of-block values and held designs. Otherwise
    // advance fills each sample's entry first.
    SampleLoops::runChain(
        channels, count, SampleControls<V>{now(smoothers), held}, anyMoves, smoothers,
        [&](Smoothers<V>& st, SampleControls<V>& c)
        {
            // The designs that move are made for every sample; the others hold.
            auto& [m, d] = c;
            m = advance(st, b, k);
            // A held design was made from the same settled values, so choosing it gives the same
            // bits.
            d.preamp = preampMoves ? designPreamp(m.qs, k) : held.preamp;
            d.buzz = buzzMoves ? k.buzz.at(m.bs) : held.buzz;
            d.punch = punchMoves ? designPunch(m.ps, b.punchWidth, k) : held.punch;
            d.crunch = crunchMoves ? designCrunch(m.cs, m.cg, k) : held.crunch;
            d.low = lowMoves ? k.low.at(m.ls) : held.low;
            d.high = highMoves ? k.high.at(m.hs) : held.high;
        },
        chain);
}

// now and design are used for double by HeldDesigns. run is used by compute for double and by
// computeTwo for TwoLanes.
template dspVXKrx1::Smoothed<double> dspVXKrx1::now(const Smoothers<double>&);
template dspVXKrx1::Designs<double> dspVXKrx1::design(const Smoothed<double>&, const Block<double>&,
                                                      const Constants&);
template void dspVXKrx1::run(State<double>&, const Block<double>&, const Designs<double>&, const Constants&,
                             bool, Lanes::Channels<double>, int);
template void dspVXKrx1::run(State<TwoLanes>&, const Block<TwoLanes>&, const Designs<TwoLanes>&,
                             const Constants&, bool, Lanes::Channels<TwoLanes>, int);
