#pragma once

#include "dspBase.h"

// What both amp units share: one channel in and out, the lifecycle order and the switch of the
// coefficient cache. Unit supplies the controls, constants, state and compute.
template <typename Unit> class dspUnit : public dspBase
{
public:
    int getNumInputs() override { return 1; }
    int getNumOutputs() override { return 1; }
    int getSampleRate() override { return sampleRate; }
    void init(int rate) override { instanceInit(rate); }
    void instanceInit(int rate) override
    {
        instanceConstants(rate);
        instanceResetUserInterface();
        instanceClear();
    }
    dspBase* clone() override { return new Unit(); }
    using dspBase::compute;

    // Off recomputes every smoothed coefficient each sample; the output is the same bit for bit.
    void setCoefficientCacheEnabled(bool enabled) { coefficientCacheEnabled = enabled; }

protected:
    // The rate as passed, unclamped.
    int sampleRate = 0;
    bool coefficientCacheEnabled = true;
};
