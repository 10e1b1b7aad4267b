#pragma once

#include "DesignAngle.h"
#include "Lanes.h"
#include "dspBase.h"

#include <cstring>

// The designs of a unit's smoothed values as they stood at the start of the last block, with
// that block's values: while neither has changed (controls at rest) they are the same bit for bit
// and are not made again.
template <typename Unit> class HeldDesigns
{
public:
    const typename Unit::template Designs<double>&
    designsFor(const Unit& unit, const typename Unit::template Block<double>& block)
    {
        const auto now = Unit::now(unit.state.smoothers);
        if (!sameBits(now, smoothed) || !sameBits(block, blockValues))
        {
            designs = Unit::design(now, block, unit.constants);
            smoothed = now;
            blockValues = block;
        }
        return designs;
    }

    // New rate constants: nothing held matches (no smoothed value is this NaN).
    void forget() noexcept { std::memset(&smoothed, 0xff, sizeof smoothed); }

private:
    template <typename Values> static bool sameBits(const Values& a, const Values& b)
    {
        return std::memcmp(&a, &b, sizeof(Values)) == 0;
    }

    typename Unit::template Designs<double> designs;
    typename Unit::template Smoothed<double> smoothed;
    typename Unit::template Block<double> blockValues;
};

// What both amp units share: one channel in and out, the lifecycle (rate constants from
// Unit::constantsAt, a cleared state), the switch of the per-block designs, and running two
// instances side by side. Unit supplies the controls, constants, state (Unit::State<V>), block
// values (Unit::Block<V>) and the sample loop (Unit::run<V>), each written once for one channel
// (double) and two (TwoLanes).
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
    // The constants follow the working rate; designs held for the old ones no longer apply.
    void instanceConstants(int rate) override
    {
        auto& unit = static_cast<Unit&>(*this);
        sampleRate = rate;
        unit.constants = Unit::constantsAt(DesignAngle::workingRate(rate));
        unit.held.forget();
    }
    void instanceClear() override { static_cast<Unit&>(*this).state = {}; }
    dspBase* clone() override { return new Unit(); }
    using dspBase::compute;

    void compute(int count, double** inputs, double** outputs) override
    {
        if (count <= 0)
            return;
        auto& unit = static_cast<Unit&>(*this);
        const auto block = unit.blockValues();
        Unit::run(unit.state, block, unit.held.designsFor(unit, block), unit.constants,
                  settledDesignsReused == 0, Lanes::Channels<double>{inputs[0], outputs[0]}, count);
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
        const auto firstBlock = first.blockValues();
        const auto secondBlock = second.blockValues();
        typename Unit::template State<TwoLanes> state;
        Lanes::gather(state, first.state, second.state);
        typename Unit::template Block<TwoLanes> block;
        Lanes::gather(block, firstBlock, secondBlock);
        typename Unit::template Designs<TwoLanes> held;
        Lanes::gather(held, first.held.designsFor(first, firstBlock),
                      second.held.designsFor(second, secondBlock));
        Unit::run(state, block, held, first.constants,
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
