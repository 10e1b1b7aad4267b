#include "dspVXOstrine.h"

int dspVXOstrine::getNumInputs()
{
    return 1;
}
int dspVXOstrine::getNumOutputs()
{
    return 1;
}
void dspVXOstrine::buildUserInterface(UI*) {}
int dspVXOstrine::getSampleRate()
{
    return sampleRate;
}
void dspVXOstrine::init(int rate)
{
    instanceInit(rate);
}
void dspVXOstrine::instanceInit(int rate)
{
    instanceConstants(rate);
    instanceResetUserInterface();
    instanceClear();
}
void dspVXOstrine::instanceConstants(int rate)
{
    sampleRate = rate;
}
void dspVXOstrine::instanceResetUserInterface() {}
void dspVXOstrine::instanceClear() {}
dspBase* dspVXOstrine::clone()
{
    return new dspVXOstrine();
}
void dspVXOstrine::metadata(Meta*) {}
void dspVXOstrine::compute(int count, double** inputs, double** outputs)
{
    for (int i = 0; i < count; ++i)
        outputs[0][i] = inputs[0][i];
}
