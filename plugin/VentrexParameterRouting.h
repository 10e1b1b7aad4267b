#pragma once

#include "VentrexGraph.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <vector>

// Carries the parameter values into the gain targets, the unit on/off flags and the unit
// controls. Every parameter value and every control address is looked up once, when the
// routing is made, so that the per-block work neither searches nor allocates.
class VentrexParameterRouting
{
public:
    VentrexParameterRouting(juce::AudioProcessorValueTreeState& parameters, VentrexGraph& graph);

    // Writes the unit flags, then the controls of every unit that sounds in a channel (or fades
    // out there), channel 1 and channel 2.
    void routeToGraph() const;

    double input() const { return read(inputValue); }
    double output() const { return read(outputValue); }
    bool bypassed() const { return read(bypassValue) != 0.0; }
    bool midSide() const { return read(midSideValue) != 0.0; }

private:
    using Channels = std::array<const std::atomic<float>*, 2>;

    // One control of one channel and the parameter value it takes.
    struct ControlRoute
    {
        double* control;
        const std::atomic<float>* value;
    };

    // The routes of one unit's controls: those that take the value as it is, and those that
    // take it the other way round.
    struct UnitRoutes
    {
        std::vector<ControlRoute> direct;
        std::vector<ControlRoute> reversed;
    };

    // Pairs of a unit's control label and the parameter ID that drives it.
    using LabelsAndIds = std::initializer_list<std::pair<const char*, const char*>>;

    template <typename Module>
    static UnitRoutes makeRoutes(juce::AudioProcessorValueTreeState& parameters, const Module& module,
                                 LabelsAndIds direct, LabelsAndIds reversed = {});
    static void write(const UnitRoutes& unitRoutes);

    static double read(const std::atomic<float>* value) { return value->load(std::memory_order_relaxed); }

    const std::atomic<float>* inputValue;
    const std::atomic<float>* outputValue;
    const std::atomic<float>* bypassValue;
    const std::atomic<float>* midSideValue;
    Channels unitSelection;
    Channels krx1Switch;
    Channels ostrineSwitch;
    UnitRoutes krx1Routes;
    UnitRoutes ostrineRoutes;
    VentrexGraph& graph;
};
