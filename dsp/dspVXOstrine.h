#pragma once

#include "AntialiasedClipper.h"
#include "CoefficientCache.h"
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
    void instanceConstants(int sampleRate) override;
    void instanceResetUserInterface() override;
    void instanceClear() override;
    void metadata(Meta* m) override;
    void compute(int count, double** inputs, double** outputs) override;
    using dspBase::compute;

private:
    struct DriveCoefficients
    {
        FirstOrderCoefficients brightShelf;
        double flatGain = 1.0;
    };
    // One row of the presence table: start and end frequency with clean off and on, and the
    // bandwidth span with clean off.
    struct PresenceRow
    {
        double start, end, cleanStart, cleanEnd, span;
    };

    void invalidateCoefficientCaches();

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

    // Rate constants.
    double sigma = 0.0;
    double retain = 0.0;
    double phaseStep = 0.0;
    double toneStep = 0.0;
    double piOverFs = 0.0;
    double twoPiOverFs = 0.0;
    FirstOrderCoefficients toneShelf;
    PeakCoefficients toneNotch;
    FirstOrderCoefficients toneHighPass;
    FirstOrderCoefficients lowDriveShelf;
    ShelfAngle brightShelfAngle;
    FirstOrderCoefficients vintageLowPass;
    CrossoverCoefficients speakerEdgeOn;
    CrossoverCoefficients speakerEdgeOff;
    FirstOrderCoefficients closeMikingShelf;
    ShelfAngle highShelfAngle;

    // State.
    LinearRamp phaseRamp, pathTwoRamp, plainRamp;
    ControlSmoother outputSmoother, driveSmoother, presenceSmoother, highSmoother, mixSmoother;
    FirstOrderSection toneShelfSection;
    PeakSection toneNotchSection;
    FirstOrderSection toneHighPassSection;
    PeakSection presencePeak;
    FirstOrderSection lowDriveSection;
    FirstOrderSection brightSection;
    AntialiasedClipper clipper;
    FirstOrderSection vintageSection;
    ThirdOrderCrossover speaker;
    FirstOrderSection closeMikingSection;
    FirstOrderSection highSection;

    CoefficientCache<PeakCoefficients, 3> presenceCache;
    CoefficientCache<DriveCoefficients, 1> driveCache;
    CoefficientCache<FirstOrderCoefficients, 1> highCache;
};
