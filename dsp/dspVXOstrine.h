#pragma once

#include "dspBase.h"

// Model of the Ostrine amplifier simulator on one channel ("ventrexOstrineMono").
class dspVXOstrine final : public dspBase
{
public:
    int getNumInputs() override;
    int getNumOutputs() override;
    void buildUserInterface(UI* ui) override;
    int getSampleRate() override;
    void init(int sampleRate) override;
    void instanceInit(int sampleRate) override;
    void instanceConstants(int sampleRate) override;
    void instanceResetUserInterface() override;
    void instanceClear() override;
    dspBase* clone() override;
    void metadata(Meta* m) override;
    void compute(int count, double** inputs, double** outputs) override;
    using dspBase::compute;

    // Off recomputes every smoothed coefficient each sample; the output is the same bit for bit.
    void setCoefficientCacheEnabled(bool enabled) { coefficientCacheEnabled = enabled; }

private:
    bool coefficientCacheEnabled = true;
    int sampleRate = 0;
};
