/*
 * Builds a small processor for the container tests. Its parameter tree holds four parameters, and
 * its root carries the name, company, plug-in and version properties that stored presets put on
 * Parameters, so the states it saves have the shape of real ones.
 */
#include "TestProcessor.h"

namespace
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    using namespace juce;
    AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add(std::make_unique<AudioParameterFloat>(ParameterID{"input", 1}, "Input",
                                                     NormalisableRange<float>(0.0f, 2.0f), 1.0f));
    layout.add(std::make_unique<AudioParameterFloat>(ParameterID{"drive1", 1}, "Drive",
                                                     NormalisableRange<float>(0.0f, 10.0f), 0.0f));
    layout.add(std::make_unique<AudioParameterBool>(ParameterID{"bypass", 1}, "Bypass", false));
    layout.add(std::make_unique<AudioParameterChoice>(ParameterID{"amp1", 1}, "Amp",
                                                      StringArray{"KRX1", "Ostrine"}, 1));
    return layout;
}
} // namespace

TestProcessor::TestProcessor()
{
    // The tree must exist before its state is touched; it is built on this processor with no undo
    // manager.
    tree = std::make_unique<juce::AudioProcessorValueTreeState>(*this, nullptr, "Parameters", createLayout());
    auto& state = tree->state;
    // An empty presetName is set so the property exists before any preset is loaded.
    state.setProperty("presetName", "", nullptr);
    state.setProperty("companyName", "Quovane", nullptr);
    state.setProperty("pluginName", "QVVentrexRack", nullptr);
    state.setProperty("version", "1.0.1", nullptr);
}

void TestProcessor::setRaw(const juce::String& id, float value)
{
    auto* parameter = tree->getParameter(id);
    // value is in the parameter's own range, so 5 for drive1 maps to 0.5, and the host is notified
    // as for a user change. id must name one of the layout's parameters.
    parameter->setValueNotifyingHost(parameter->convertTo0to1(value));
}
