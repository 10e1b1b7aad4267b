/*
 * Instantiates the bundle's LV2 UI the way an X11 host does, passing the plug-in instance, the
 * host's window as parent, the host's resize feature and the plug-in's URID map. The handle and
 * the idle interface are kept for idle() and cleanup. content() looks through JUCE's desktop for
 * the component whose native window is the UI's widget, and editor() searches inside that
 * component for the rack.
 */
#include "Lv2ClientUi.h"

#include <lv2/instance-access/instance-access.h>

#include <stdexcept>

Lv2ClientUi::Lv2ClientUi(Lv2ClientHost& plugin, Lv2ClientX11Host& host)
{
    features[0] = {LV2_INSTANCE_ACCESS_URI, plugin.pluginInstance()};
    features[1] = {LV2_UI__parent, host.parent()};
    features[2] = {LV2_UI__resize, const_cast<LV2UI_Resize*>(host.resizeFeature())};
    features[3] = {LV2_URID__map, plugin.uridMapFeature()};
    // LV2 requires the list to end with a null pointer; features and featureList are members, so
    // they live as long as the handle.
    featureList = {&features[0], &features[1], &features[2], &features[3], nullptr};

    descriptor = lv2ui_descriptor(0);
    if (descriptor == nullptr)
        throw std::runtime_error("no UI descriptor");
    // The UI reaches the plug-in through the instance; it writes nothing to its ports.
    const auto writeNothing = [](LV2UI_Controller, uint32_t, uint32_t, uint32_t, const void*) {};
    // A lambda that captures nothing converts to the C function pointer that instantiate takes.
    handle = descriptor->instantiate(descriptor, JucePlugin_LV2URI, "", writeNothing, nullptr, &widget,
                                     featureList.data());
    if (handle == nullptr || widget == nullptr)
        throw std::runtime_error("the plug-in's UI could not be made");
    idleInterface =
        static_cast<const LV2UI_Idle_Interface*>(descriptor->extension_data(LV2_UI__idleInterface));
    if (idleInterface == nullptr)
        throw std::runtime_error("the plug-in's UI has no idle interface");
}

Lv2ClientUi::~Lv2ClientUi()
{
    descriptor->cleanup(handle);
}

void Lv2ClientUi::idle()
{
    idleInterface->idle(handle);
}

juce::Component& Lv2ClientUi::content() const
{
    auto& desktop = juce::Desktop::getInstance();
    // The match is on the peer's native handle against the widget, so other desktop components
    // such as open menus are passed over.
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* component = desktop.getComponent(i);
            component->getPeer() != nullptr && component->getPeer()->getNativeHandle() == widget)
            return *component;
    throw std::logic_error("the UI's window shows no component");
}

PluginEditor& Lv2ClientUi::editor() const
{
    if (auto* editor = findInside<PluginEditor>(content()))
        return *editor;
    throw std::logic_error("the UI shows no rack");
}
