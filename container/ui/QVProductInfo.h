#pragma once

#include <juce_core/juce_core.h>

// What the frame says about the product it frames. The plug-in's build names the product
// (QV_PRODUCT_NAME, QV_PRODUCT_MANUAL_PATH), so the frame serves any of the maker's plug-ins.
struct QVProductInfo
{
#ifdef QV_PRODUCT_NAME
    static inline const juce::String name{QV_PRODUCT_NAME};
#else
    static inline const juce::String name{JucePlugin_Name};
#endif
#ifdef QV_PRODUCT_MANUAL_PATH
    static inline const juce::String manualPath{QV_PRODUCT_MANUAL_PATH};
#else
    static inline const juce::String manualPath{"/manuals"};
#endif
    static inline const juce::String downloadsPath{"/downloads"};
};
