#include "dspVXKrx1.h"

#include "DesignAngle.h"
#include "Meta.h"
#include "OutputLaw.h"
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

void dspVXKrx1::instanceConstants(int rate)
{
    sampleRate = rate;
    const double fs = DesignAngle::workingRate(rate);

    sigma = ControlSmoother::weight(44.1, fs);
    retain = ControlSmoother::retain(fs);
    sigma15 = ControlSmoother::weight(661.5, fs);
    sigma30 = ControlSmoother::weight(1323.0, fs);
    sigmaHalf = ControlSmoother::weight(22.05, fs);
    phaseStep = 100.0 / fs;
    piOverFs = pi / fs;
    twoPiOverFs = 2.0 * pi / fs;

    buzzStage.setDesign(ShelfOrPeak::Shelf::low, ShelfAngle::of(fullAngle(2.0 * pi * 284.0, fs)),
                        FixedPeakDesign::of(pi * 53.0, pi * 275.0, fs));

    punchK = 1.0 / prewarp(pi * 690.0, fs);
    punchA1 = 2.0 * (1.0 - punchK * punchK);
    punchBandwidthFactor = pi / (fs * std::sin(fullAngle(2.0 * pi * 690.0, fs)));

    const double K57 = 1.0 / prewarp(pi * 57.0, fs);
    makeDownHighPass = FirstOrderCoefficients::highPassK(K57, 0.06309573444801933);
    unityHighPass = FirstOrderCoefficients::highPassK(K57, 1.0);

    lowStage.setDesign(ShelfOrPeak::Shelf::low, ShelfAngle::of(fullAngle(2.0 * pi * 227.0, fs)),
                       FixedPeakDesign::of(pi * 80.0, pi * 320.0, fs));
    highStage.setDesign(ShelfOrPeak::Shelf::high, ShelfAngle::of(fullAngle(2.0 * pi * 1875.0, fs)),
                        FixedPeakDesign::of(pi * 5557.0, 33715.57235832566, fs));

    const ShelfAngle angle57 = ShelfAngle::of(fullAngle(2.0 * pi * 57.0, fs));
    voicingShelf =
        FirstOrderCoefficients::lowShelf(angle57.s, angle57.c, 1.1329871910788283, 0.8826225114229242);

    midCut = PeakCoefficients::fixed(pi * 813.0, 6126.105674500097, 25833.573425706873, fs);

    topLowPass = FirstOrderCoefficients::lowPassT(prewarp(pi * 18500.0, fs), 1.0);

    const double w5550 = fullAngle(2.0 * pi * 5550.0, fs);
    cookbook = CookbookLowPassCoefficients::design(std::cos(w5550), 0.343878954607978 * std::sin(w5550));

    butterworth = ButterworthCoefficients::design(1.0 / prewarp(pi * 2500.0, fs), 10.000000000000002);

    // Every cached coefficient was designed for the previous rate.
    invalidateCoefficientCaches();
}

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

void dspVXKrx1::instanceClear()
{
    for (auto* s : {&crunchSmoother, &crunchGainSmoother, &punchSmoother, &preampSmoother, &buzzSmoother,
                    &driveSmoother, &lowSmoother, &highSmoother, &levelSmoother, &mixSmoother})
        s->clear();
    phaseRamp.clear();
    for (auto* s : {&preampLowPass, &preampHighPass, &firstHighPass, &secondHighPass, &voicingShelfSection,
                    &topLowPassSection})
        s->clear();
    for (auto* s : {&buzzStage, &lowStage, &highStage})
        s->clear();
    for (auto* s : {&punchPeak, &crunchPeak, &midCutSection})
        s->clear();
    clipper.clear();
    cookbookSection.clear();
    butterworthSection.clear();
}

void dspVXKrx1::invalidateCoefficientCaches()
{
    preampCache.invalidate();
    buzzStage.invalidate();
    lowStage.invalidate();
    highStage.invalidate();
    punchCache.invalidate();
    crunchCache.invalidate();
}

dspVXKrx1::PreampCoefficients dspVXKrx1::designPreamp(double qs) const
{
    const double lowPassK = 1.0 / std::tan(limitHalf(piOverFs * (6670.0 + 1775.0 * (1.0 - qs))));
    const double qs2 = qs * qs;
    const double highPassK = 1.0 / std::tan(limitHalf(piOverFs * (20.0 + 338.0 * (qs2 * qs2 * qs2))));
    return {FirstOrderCoefficients::lowPassK(lowPassK, 0.031622776601683805),
            FirstOrderCoefficients::highPassK(highPassK, 1.0), std::pow(10.0, 1.8 * qs)};
}

PeakCoefficients dspVXKrx1::designPunch(double ps, double rp) const
{
    const double narrowest = ps >= 0.0 ? 1100.0 : 542.0;
    const double bandwidth = (10000.0 - narrowest) * rp + narrowest;
    return PeakCoefficients::design(punchK, punchA1, bandwidth * punchBandwidthFactor, ps);
}

PeakCoefficients dspVXKrx1::designCrunch(double cs, double cg) const
{
    const double f0 = 1000.0 + 3870.0 * (cs * cs);
    const double bandwidth = 17000.0 + 3000.0 * (1.0 - std::sqrt(cs));
    return designMovingPeak(f0, bandwidth, cg, piOverFs, twoPiOverFs);
}

void dspVXKrx1::compute(int count, double** inputs, double** outputs)
{
    const double* in = inputs[0];
    double* out = outputs[0];

    // Block values.
    const double kp = punch >= 0.0 ? 24.0 : 28.0;
    const double kl = low >= 0.0 ? 9.0 : 12.0;
    const double kh = high >= 0.0 ? 15.0 : 20.0;
    const double rp = 1.0 - std::sqrt(std::fabs(punch));
    const double gd = std::pow(10.0, 1.6 * drive);
    const double crunchIn = sigma * crunch;
    const double punchIn = sigma * (kp * punch);
    const double preampIn = sigmaHalf * (preamp + 1.0);
    const double buzzIn = sigma15 * buzz;
    const double driveIn = sigma * gd;
    const double lowIn = sigma * (kl * low);
    const double highIn = sigma * (kh * high);
    const double levelIn = sigma * level;
    const double mixIn = sigma * mix;
    const double phaseTarget = 1.0 - phase;
    const bool buzzPeakOn = buzz >= 0.0;
    const bool lowPeakOn = low >= 0.0;
    const bool highPeakOn = high >= 0.0;

    for (int i = 0; i < count; ++i)
    {
        if (!coefficientCacheEnabled)
            invalidateCoefficientCaches();

        const double cs = crunchSmoother.next(crunchIn, retain);
        const double cg = crunchGainSmoother.next(sigma30 * cs, retain);
        const double ps = punchSmoother.next(punchIn, retain);
        const double qs = preampSmoother.next(preampIn, retain);
        const double bs = buzzSmoother.next(buzzIn, retain);
        const double ds = driveSmoother.next(driveIn, retain);
        const double ls = lowSmoother.next(lowIn, retain);
        const double hs = highSmoother.next(highIn, retain);
        const double r = phaseRamp.next(phaseTarget, phaseStep);
        const double vs = levelSmoother.next(levelIn, retain);
        const double ms = mixSmoother.next(mixIn, retain);

        const double x = in[i];

        const auto& pre = preampCache.get([&] { return designPreamp(qs); }, qs);
        double v = preampLowPass.process(x, pre.lowPass);
        v = preampHighPass.process(v, pre.highPass) * pre.gain;

        v = buzzStage.process(v, bs, buzzPeakOn);

        v = punchPeak.process(v, punchCache.get([&] { return designPunch(ps, rp); }, ps, rp));
        v = crunchPeak.process(v, crunchCache.get([&] { return designCrunch(cs, cg); }, cs, cg), ds);
        v = clipper.process(v);
        v = firstHighPass.process(v, makeDownHighPass);
        v = secondHighPass.process(v, unityHighPass);

        v = lowStage.process(v, ls, lowPeakOn);
        v = highStage.process(v, hs, highPeakOn);

        v = voicingShelfSection.process(v, voicingShelf);
        v = midCutSection.process(v, midCut);
        v = topLowPassSection.process(v, topLowPass);
        v = cookbookSection.process(v, cookbook);
        v = butterworthSection.process(v, butterworth);

        const double wet = vs * ms * v;
        out[i] = phasedWet(wet, r) + x * (1.0 - ms);
    }
}
