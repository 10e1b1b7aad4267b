#pragma once

#include "QVSeam.h"

#include <juce_core/juce_core.h>

// Opens the maker's web pages in the system's default browser.
class QVBrowser
{
public:
    // https://<the maker's web host><path>
    static juce::URL makerPage(const juce::String& path);

    // The launch's result is not reported: a browser that does not start changes nothing.
    static void open(const juce::URL& page) { opener()(page); }

    static QVSeam<void(const juce::URL&)>& opener();
};
