/*
 * Resolves every parameter's atomic value once at construction and pairs each unit control of each
 * channel with the value that drives it. Each block, routeToGraph sets both units' on/off flags
 * per channel, then writes the controls of any unit still sounding somewhere. Those controls are
 * written either as read or, for reversed routes, as 2 minus the value.
 */
#include "VentrexParameterRouting.h"

namespace
{
const std::atomic<float>* valueOf(juce::AudioProcessorValueTreeState& parameters, const juce::String& id)
{
    auto* value = parameters.getRawParameterValue(id);
    // The IDs come from the layout; an unknown one stops debug builds here.
    jassert(value != nullptr);
    return value;
}

std::array<const std::atomic<float>*, 2> channelValues(juce::AudioProcessorValueTreeState& parameters,
                                                       const juce::String& id)
{
    // For example, "amp" yields the values of amp1 and amp2, with index 0 serving channel 1.
    return {valueOf(parameters, id + "1"), valueOf(parameters, id + "2")};
}
} // namespace

VentrexParameterRouting::VentrexParameterRouting(juce::AudioProcessorValueTreeState& parameters,
                                                 VentrexGraph& graphToDrive)
    : inputValue(valueOf(parameters, "input")), outputValue(valueOf(parameters, "output")),
      bypassValue(valueOf(parameters, "bypass")), midSideValue(valueOf(parameters, "midSide")),
      unitSelection(channelValues(parameters, "amp")), krx1Switch(channelValues(parameters, "bypass")),
      ostrineSwitch(channelValues(parameters, "bypassOstrine")), graph(graphToDrive)
{
    krx1Routes = makeRoutes(parameters, graph.krx1Module,
                            {{"preamp", "preamp"},
                             {"buzz", "buzz"},
                             {"punch", "punch"},
                             {"crunch", "crunch"},
                             {"drive", "drive"},
                             {"low", "low"},
                             {"high", "high"},
                             {"level", "level"},
                             {"mix", "mix"},
                             {"phase", "phase"}});
    // Where a label and its ID differ, the ID names Ostrine to stay apart from the KRX-1 parameter
    // of the same label, as with high and highOstrine.
    ostrineRoutes = makeRoutes(parameters, graph.ostrineModule,
                               {{"presenceDrive", "presenceDrive"},
                                {"amplifierDrive", "amplifierDrive"},
                                {"midBoostI", "midBoostI"},
                                {"midBoostII", "midBoostII"},
                                {"lowDrive", "lowDrive"},
                                {"cleanAmp", "cleanAmp"},
                                {"brightSwitch", "brightSwitch"},
                                {"vintageTube", "vintageTube"},
                                {"speakerEdge", "speakerEdge"},
                                {"closeMiking", "closeMiking"},
                                {"high", "highOstrine"},
                                {"output", "output"},
                                {"mix", "mixOstrine"},
                                {"phase", "phaseOstrine"}},
                               // The tone selector's positions run the other way round inside the unit.
                               {{"sideSelector", "sideSelector"}});
}

template <typename Module>
VentrexParameterRouting::UnitRoutes
VentrexParameterRouting::makeRoutes(juce::AudioProcessorValueTreeState& parameters, const Module& module,
                                    LabelsAndIds direct, LabelsAndIds reversed)
{
    const auto routesOf = [&](LabelsAndIds labelsAndIds)
    {
        std::vector<ControlRoute> list;
        for (const auto& [label, id] : labelsAndIds)
        {
            const auto values = channelValues(parameters, id);
            // A channel whose instance lacks the control gets no route, so the list can hold fewer
            // than two entries per pair.
            for (int channel = 0; channel < 2; ++channel)
                if (auto* control = module.findControl(label, channel))
                    list.push_back({control, values[static_cast<size_t>(channel)]});
        }
        return list;
    };
    return {routesOf(direct), routesOf(reversed)};
}

void VentrexParameterRouting::write(const UnitRoutes& unitRoutes)
{
    for (const auto& route : unitRoutes.direct)
        *route.control = read(route.value);
    // Positions 0, 1 and 2 reach the unit as 2, 1 and 0, so Bass and Lead swap and Normal stays.
    for (const auto& route : unitRoutes.reversed)
        *route.control = 2.0 - read(route.value);
}

void VentrexParameterRouting::routeToGraph() const
{
    for (int channel = 0; channel < 2; ++channel)
    {
        const auto index = static_cast<size_t>(channel);
        // Unit selection 0 is KRX-1, so a channel runs at most one unit; for example, selection 1
        // with bypassOstrine on turns KRX-1 off and Ostrine on there.
        const auto krx1Selected = read(unitSelection[index]) == 0.0;
        // The flags come first, since silentInBothChannels below reads them; krx1Switch holds the
        // per-channel "bypass" values, where nonzero means the unit is on.
        graph.krx1Module.unitOff.set(channel, !(read(krx1Switch[index]) != 0.0 && krx1Selected));
        graph.ostrineModule.unitOff.set(channel, !(read(ostrineSwitch[index]) != 0.0 && !krx1Selected));
    }

    // A unit that sounds nowhere is left alone: at 32-sample blocks writing its controls was
    // about a third of the rack's own work around the units.
    if (!graph.krx1Module.silentInBothChannels())
        write(krx1Routes);
    if (!graph.ostrineModule.silentInBothChannels())
        write(ostrineRoutes);
}
