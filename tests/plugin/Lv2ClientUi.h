#pragma once

#include "Lv2ClientHost.h"
#include "Lv2ClientX11Host.h"

#include <lv2/ui/ui.h>

#include <array>

// The plug-in's own LV2 UI, made through the bundle's UI descriptor with the features an X11
// host gives it (the plug-in instance, the host's window as its parent, the host's ui:resize),
// its window inside the host's. While it lives, the thread that made it is the plug-in's message
// thread, and idle() (the UI's idle interface) delivers the plug-in's messages there.
class Lv2ClientUi
{
public:
    Lv2ClientUi(Lv2ClientHost& plugin, Lv2ClientX11Host& host);
    ~Lv2ClientUi();

    Lv2ClientUi(const Lv2ClientUi&) = delete;
    Lv2ClientUi& operator=(const Lv2ClientUi&) = delete;

    void idle();

    // The UI's X11 window (its widget).
    unsigned long window() const { return reinterpret_cast<unsigned long>(widget); }
    // The component that fills it, and the rack editor inside.
    juce::Component& content() const;
    PluginEditor& editor() const;

private:
    const LV2UI_Descriptor* descriptor = nullptr;
    LV2UI_Handle handle = nullptr;
    LV2UI_Widget widget = nullptr;
    const LV2UI_Idle_Interface* idleInterface = nullptr;
    std::array<LV2_Feature, 4> features{};
    std::array<const LV2_Feature*, 5> featureList{};
};
