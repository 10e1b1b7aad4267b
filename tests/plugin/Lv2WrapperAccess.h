#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <lv2/core/lv2.h>

#include <memory>

// What an LV2 host reaches of JUCE's LV2 wrapper beyond the plug-in's descriptor, which this
// program builds in with the rack's processor, as the bundle's library does.
namespace Lv2WrapperAccess
{
// The plug-in's window, made as the wrapper's UI makes it, through its access to the
// instance. The UI would then put it into the host's window; that step is left out, so the
// window works without a display.
std::unique_ptr<juce::AudioProcessorEditor> createEditor(LV2_Handle instance);
void editorBeingDeleted(LV2_Handle instance, juce::AudioProcessorEditor& editor);

// While one lives, the thread that made it is the plug-in's message thread, as in a host that
// shows the plug-in's window (the wrapper's own message thread stands still meanwhile); the
// host delivers the plug-in's messages through dispatchPending, its idle callback.
class HostDrivenLoop
{
public:
    HostDrivenLoop();
    ~HostDrivenLoop();

    HostDrivenLoop(const HostDrivenLoop&) = delete;
    HostDrivenLoop& operator=(const HostDrivenLoop&) = delete;

    void dispatchPending();

private:
    struct Loop;
    std::unique_ptr<Loop> loop;
};
} // namespace Lv2WrapperAccess
