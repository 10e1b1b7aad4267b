#pragma once

#include "Lanes.h"
#include "dspBase.h"

// What both amp units share: one channel in and out, the lifecycle order, the switch of the
// per-block designs, and running two instances side by side. Unit supplies the controls,
// constants, state (Unit::State<V>), block values (Unit::Block<V>) and the sample loop
// (Unit::run<V>), each written once for one channel (double) and two (TwoLanes).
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

    void compute(int count, double** inputs, double** outputs) override
    {
        if (count <= 0)
            return;
        auto& unit = static_cast<Unit&>(*this);
        Unit::run(unit.state, unit.blockValues(), unit.constants, settledDesignsReused == 0,
                  Lanes::Channels<double>{inputs[0], outputs[0]}, count);
    }

    // first on inputs[0] and outputs[0], second on inputs[1] and outputs[1], both at once. Each
    // keeps its own controls and state and gets the very samples its own compute would give.
    static void computeTwo(Unit& first, Unit& second, int count, double** inputs, double** outputs)
    {
        if (count <= 0)
            return;
        // The lanes share the rate constants, so instances at different rates run one by one.
        if (first.sampleRate != second.sampleRate)
        {
            first.compute(count, inputs, outputs);
            second.compute(count, inputs + 1, outputs + 1);
            return;
        }
        typename Unit::template State<TwoLanes> state;
        Lanes::gather(state, first.state, second.state);
        typename Unit::template Block<TwoLanes> block;
        Lanes::gather(block, first.blockValues(), second.blockValues());
        Unit::run(state, block, first.constants,
                  first.settledDesignsReused == 0 || second.settledDesignsReused == 0,
                  Lanes::Channels<TwoLanes>{{inputs[0], inputs[1]}, {outputs[0], outputs[1]}}, count);
        Lanes::scatter(state, first.state, second.state);
    }

    // A design whose smoothed inputs sit at their fixed points is made once per block; off, every
    // design is made every sample. The output is the same bit for bit.
    void setSettledDesignsReused(bool enabled) { settledDesignsReused = enabled ? 1 : 0; }

protected:
    // The rate as passed, unclamped. The switch is an int beside it so that the unit holds no
    // padding, and so no stray bytes.
    int sampleRate = 0;
    int settledDesignsReused = 1;
};
