#pragma once

#include "AntialiasedClipper.h"
#include "ButterworthLowPass.h"
#include "CoefficientCache.h"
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
    void instanceConstants(int sampleRate) override;
    void instanceResetUserInterface() override;
    void instanceClear() override;
    void metadata(Meta* m) override;
    void compute(int count, double** inputs, double** outputs) override;
    using dspBase::compute;

private:
    struct PreampCoefficients
    {
        FirstOrderCoefficients lowPass;
        FirstOrderCoefficients highPass;
        double gain = 0.0;
    };

    PreampCoefficients designPreamp(double qs) const;
    PeakCoefficients designPunch(double ps, double rp) const;
    PeakCoefficients designCrunch(double cs, double cg) const;
    void invalidateCoefficientCaches();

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

    // Rate constants.
    double sigma = 0.0;
    double retain = 0.0;
    double sigma15 = 0.0;
    double sigma30 = 0.0;
    double sigmaHalf = 0.0;
    double phaseStep = 0.0;
    double piOverFs = 0.0;
    double twoPiOverFs = 0.0;
    double punchK = 0.0;
    double punchA1 = 0.0;
    double punchBandwidthFactor = 0.0;
    FirstOrderCoefficients makeDownHighPass;
    FirstOrderCoefficients unityHighPass;
    FirstOrderCoefficients voicingShelf;
    PeakCoefficients midCut;
    FirstOrderCoefficients topLowPass;
    CookbookLowPassCoefficients cookbook;
    ButterworthCoefficients butterworth;

    // State.
    ControlSmoother crunchSmoother, crunchGainSmoother, punchSmoother, preampSmoother, buzzSmoother;
    ControlSmoother driveSmoother, lowSmoother, highSmoother, levelSmoother, mixSmoother;
    LinearRamp phaseRamp;
    FirstOrderSection preampLowPass, preampHighPass;
    ShelfOrPeak buzzStage;
    PeakSection punchPeak, crunchPeak;
    AntialiasedClipper clipper;
    FirstOrderSection firstHighPass, secondHighPass;
    ShelfOrPeak lowStage, highStage;
    FirstOrderSection voicingShelfSection;
    PeakSection midCutSection;
    FirstOrderSection topLowPassSection;
    CookbookLowPass cookbookSection;
    ButterworthLowPass butterworthSection;

    CoefficientCache<PreampCoefficients, 1> preampCache;
    CoefficientCache<PeakCoefficients, 2> punchCache, crunchCache;
};
