#include "QVBrowser.h"

#ifndef QV_WEB_HOST
#define QV_WEB_HOST "www.quovane.com"
#endif

juce::URL QVBrowser::makerPage(const juce::String& path)
{
    return juce::URL(juce::String("https://") + QV_WEB_HOST + path);
}

QVSeam<void(const juce::URL&)>& QVBrowser::opener()
{
    static QVSeam<void(const juce::URL&)> seam{[](const juce::URL& page) { page.launchInDefaultBrowser(); }};
    return seam;
}
