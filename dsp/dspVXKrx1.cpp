#include "dspVXKrx1.h"

int dspVXKrx1::getNumInputs()
{
    return 1;
}
int dspVXKrx1::getNumOutputs()
{
    return 1;
}
void dspVXKrx1::buildUserInterface(UI*) {}
int dspVXKrx1::getSampleRate()
{
    return sampleRate;
}
void dspVXKrx1::init(int rate)
{
    instanceInit(rate);
}
void dspVXKrx1::instanceInit(int rate)
{
    instanceConstants(rate);
    instanceResetUserInterface();
    instanceClear();
}
void dspVXKrx1::instanceConstants(int rate)
{
    sampleRate = rate;
}
void dspVXKrx1::instanceResetUserInterface() {}
void dspVXKrx1::instanceClear() {}
dspBase* dspVXKrx1::clone()
{
    return new dspVXKrx1();
}
void dspVXKrx1::metadata(Meta*) {}
void dspVXKrx1::compute(int count, double** inputs, double** outputs)
{
    for (int i = 0; i < count; ++i)
        outputs[0][i] = inputs[0][i];
}
