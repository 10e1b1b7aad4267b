#include "dspVXOstrine.h"

#include "DesignAngle.h"
#include "Meta.h"
#include "OutputLaw.h"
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
    ui->addHorizontalSlider("sideSelector", &sideSelector, 1.0, 0.0, 2.0, 1.0);
    ui->addHorizontalSlider("speakerEdge", &speakerEdge, 1.0, 0.0, 1.0, 1.0);
    ui->addHorizontalSlider("vintageTube", &vintageTube, 0.0, 0.0, 1.0, 1.0);
    ui->closeBox();
}

void dspVXOstrine::instanceConstants(int rate)
{
    sampleRate = rate;
    const double fs = DesignAngle::workingRate(rate);

    sigma = ControlSmoother::weight(44.1, fs);
    retain = ControlSmoother::retain(fs);
    phaseStep = 100.0 / fs;
    toneStep = 10.0 / fs;
    piOverFs = pi / fs;
    twoPiOverFs = 2.0 * pi / fs;

    const ShelfAngle angle300 = ShelfAngle::of(fullAngle(2.0 * pi * 300.0, fs));
    toneShelf =
        FirstOrderCoefficients::lowShelf(angle300.s, angle300.c, 0.7079457843841379, 1.4125375446227544);
    toneNotch = PeakCoefficients::fixed(pi * 790.0, 471.23889803846896, 29733.164372212494, fs);
    toneHighPass = FirstOrderCoefficients::highPassT(prewarp(pi * 300.0, fs), 1.0);

    const ShelfAngle angle224 = ShelfAngle::of(fullAngle(2.0 * pi * 224.0, fs));
    lowDriveShelf =
        FirstOrderCoefficients::lowShelf(angle224.s, angle224.c, 0.31622776601683794, 3.162277660168379);
    brightShelfAngle = ShelfAngle::of(fullAngle(2.0 * pi * 2600.0, fs));
    vintageLowPass = FirstOrderCoefficients::lowPassK(1.0 / prewarp(pi * 1300.0, fs), 0.06309573444801933);
    speakerEdgeOn = CrossoverCoefficients::design(prewarp(pi * 4340.0, fs));
    speakerEdgeOff = CrossoverCoefficients::design(prewarp(pi * 3340.0, fs));

    const ShelfAngle angle680 = ShelfAngle::of(fullAngle(2.0 * pi * 680.0, fs));
    closeMikingShelf =
        FirstOrderCoefficients::highShelf(angle680.s, angle680.c, 0.7079457843841379, 1.4125375446227544);
    highShelfAngle = ShelfAngle::of(fullAngle(2.0 * pi * 3350.0, fs));

    // Every cached coefficient was designed for the previous rate.
    invalidateCoefficientCaches();
}

void dspVXOstrine::instanceResetUserInterface()
{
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

void dspVXOstrine::instanceClear()
{
    for (auto* r : {&phaseRamp, &pathTwoRamp, &plainRamp})
        r->clear();
    for (auto* s : {&outputSmoother, &driveSmoother, &presenceSmoother, &highSmoother, &mixSmoother})
        s->clear();
    for (auto* s : {&toneShelfSection, &toneHighPassSection, &lowDriveSection, &brightSection,
                    &vintageSection, &closeMikingSection, &highSection})
        s->clear();
    toneNotchSection.clear();
    presencePeak.clear();
    clipper.clear();
    speaker.clear();
}

void dspVXOstrine::invalidateCoefficientCaches()
{
    presenceCache.invalidate();
    driveCache.invalidate();
    highCache.invalidate();
}

void dspVXOstrine::compute(int count, double** inputs, double** outputs)
{
    static constexpr PresenceRow presenceRows[4] = {{540.0, 4500.0, 667.0, 9000.0, 11485.0},
                                                    {423.0, 3120.0, 456.0, 5681.0, 11985.0},
                                                    {374.0, 3107.0, 482.0, 6347.0, 8785.0},
                                                    {752.0, 5400.0, 353.0, 9344.0, 14585.0}};
    const double* in = inputs[0];
    double* out = outputs[0];

    // Switches: a value truncated towards zero that is not 0 counts as on.
    const auto on = [](double control) { return std::trunc(control) != 0.0; };
    const bool clean = on(cleanAmp);
    const bool cleanTrim = cleanAmp >= 1.0;
    const int row = (midBoostI == 1.0 && midBoostII == 0.0)   ? 0
                    : (midBoostII == 1.0 && midBoostI == 0.0) ? 1
                    : (midBoostI == 1.0 && midBoostII == 1.0) ? 2
                                                              : 3;
    const bool mb = midBoostI == 1.0;
    const bool lowDriveOn = on(lowDrive);
    const bool brightOn = on(brightSwitch);
    const bool vintageOn = on(vintageTube);
    const bool closeMikingOn = on(closeMiking);
    const CrossoverCoefficients& speakerCoefficients = on(speakerEdge) ? speakerEdgeOn : speakerEdgeOff;

    const PresenceRow& presence = presenceRows[row];
    const double presenceStart = clean ? presence.cleanStart : presence.start;
    const double presenceSpan = (clean ? presence.cleanEnd : presence.end) - presenceStart;
    const double presenceCurve = clean ? 21.0 : 25.0;

    const double phaseTarget = 1.0 - phase;
    const double pathTwoTarget = sideSelector >= 2.0 ? 1.0 : 0.0;
    const double plainTarget = sideSelector >= 1.0 ? 1.0 : 0.0;
    const double outputIn = sigma * (output * output);
    const double driveIn = sigma * (-40.0 * (1.0 - std::sqrt(amplifierDrive)));
    const double presenceIn = sigma * presenceDrive;
    const double highIn = sigma * (-36.0 * (1.0 - high));
    const double mixIn = sigma * mix;

    for (int i = 0; i < count; ++i)
    {
        if (!coefficientCacheEnabled)
            invalidateCoefficientCaches();

        const double r = phaseRamp.next(phaseTarget, phaseStep);
        const double os = outputSmoother.next(outputIn, retain);
        const double as = driveSmoother.next(driveIn, retain);
        const double ps = presenceSmoother.next(presenceIn, retain);
        const double S = pathTwoRamp.next(pathTwoTarget, toneStep);
        const double R = plainRamp.next(plainTarget, toneStep);
        const double hs = highSmoother.next(highIn, retain);
        const double ms = mixSmoother.next(mixIn, retain);

        const double x = in[i];
        const double N = x * 0.011091748152624011;

        // Tone selector: path 2, the plain signal or path 0, crossed over linearly.
        const double pathTwo = toneNotchSection.process(toneShelfSection.process(N, toneShelf), toneNotch);
        const double pathZero = toneHighPassSection.process(N, toneHighPass);
        double v = S * pathTwo + (1.0 - S) * ((1.0 - R) * pathZero + R * N);

        const double I = ps * (ps * ps);
        const double f0 = presenceSpan * I + presenceStart;
        const double bandwidth = clean ? I * 31660.0 + 18340.0 : I * presence.span + 7015.0;
        const double gainDb = ps * ps * presenceCurve + (mb ? 3.0 * ps : 0.0) + 21.0;
        v = presencePeak.process(
            v,
            presenceCache.get([&] { return designMovingPeak(f0, bandwidth, gainDb, piOverFs, twoPiOverFs); },
                              f0, bandwidth, gainDb));
        if (cleanTrim)
            v *= 0.19952623149688797;

        const double lowCut = lowDriveSection.process(v, lowDriveShelf);
        v = (lowDriveOn ? v : lowCut) * 100.0;

        const auto& drv = driveCache.get(
            [&] {
                return DriveCoefficients{brightShelfAngle.lowShelfDb(as), std::pow(10.0, 0.05 * as)};
            },
            as);
        const double brightened = brightSection.process(v, drv.brightShelf);
        v = brightOn ? brightened : v * drv.flatGain;

        v = clipper.process(v);
        const double tube = vintageSection.process(v, vintageLowPass);
        v = vintageOn ? tube : v * 0.06309573444801933;

        v = speaker.process(v, speakerCoefficients);
        const double miked = closeMikingSection.process(v, closeMikingShelf);
        v = closeMikingOn ? miked : v;
        v = highSection.process(v, highCache.get([&] { return highShelfAngle.highShelfDb(hs); }, hs));

        const double wet = v * ms * os * 63.09573444801931;
        out[i] = (phasedWet(wet, r) + (1.0 - ms) * (x * 3.9810717055349722)) * 0.251188643150958;
    }
}
