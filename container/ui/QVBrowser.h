#pragma once

#include "QVSeam.h"

#include <juce_core/juce_core.h>

// Opens the maker's web pages in the system's default browser.
class QVBrowser
{
public:
    // https://<the maker's web host><path>
    static juce::URL makerPage(const juce::String& path);

    // Tells the user, with the page's address, when no browser could be opened.
    static void open(const juce::URL& page) { opener()(page); }

    // What open does unless a test has replaced the opener.
    static void openInDefaultBrowser(const juce::URL& page);

    static QVSeam<void(const juce::URL&)>& opener();
};
