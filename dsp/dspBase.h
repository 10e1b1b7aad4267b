#pragma once

struct UI;
struct Meta;

// Interface of a generated single-channel DSP unit working on double samples.
class dspBase
{
public:
    virtual ~dspBase() = default;

    virtual int getNumInputs() = 0;
    virtual int getNumOutputs() = 0;
    virtual void buildUserInterface(UI* ui) = 0;
    virtual int getSampleRate() = 0;
    virtual void init(int sampleRate) = 0;
    virtual void instanceInit(int sampleRate) = 0;
    virtual void instanceConstants(int sampleRate) = 0;
    virtual void instanceResetUserInterface() = 0;
    virtual void instanceClear() = 0;
    virtual dspBase* clone() = 0;
    virtual void metadata(Meta* m) = 0;
    virtual void compute(int count, double** inputs, double** outputs) = 0;

    // The time stamp is not used by any unit.
    virtual void compute(double /*date*/, int count, double** inputs, double** outputs)
    {
        compute(count, inputs, outputs);
    }
};
