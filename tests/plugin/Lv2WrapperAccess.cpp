// JUCE's LV2 wrapper, as the bundle's library builds it. It sets JUCE's options for its own
// headers, so it comes before anything else.
#include <juce_audio_plugin_client/juce_audio_plugin_client_LV2.cpp>

// The rest of this file.
#include "Lv2WrapperAccess.h"

namespace Lv2WrapperAccess
{
namespace
{
juce::lv2_client::LV2PluginInstance& wrapperOf(LV2_Handle instance)
{
    return *static_cast<juce::lv2_client::LV2PluginInstance*>(instance);
}
} // namespace

std::unique_ptr<juce::AudioProcessorEditor> createEditor(LV2_Handle instance)
{
    return wrapperOf(instance).createEditor();
}

void editorBeingDeleted(LV2_Handle instance, juce::AudioProcessorEditor& editor)
{
    wrapperOf(instance).editorBeingDeleted(&editor);
}

struct HostDrivenLoop::Loop
{
    juce::HostDrivenEventLoop eventLoop;
};

HostDrivenLoop::HostDrivenLoop() : loop(std::make_unique<Loop>()) {}

HostDrivenLoop::~HostDrivenLoop() = default;

void HostDrivenLoop::dispatchPending()
{
    loop->eventLoop.processPendingEvents();
}
} // namespace Lv2WrapperAccess
