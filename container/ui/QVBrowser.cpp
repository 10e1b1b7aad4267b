/*
 * Builds addresses on the maker's web host and opens them through a replaceable seam; by default,
 * that seam passes the page to the platform launcher and tells the user when no browser took it.
 */
#include "QVBrowser.h"

#include "QVBrowserLauncher.h"
#include "QVMessageBox.h"

#ifndef QV_WEB_HOST
// A build may define the host itself; this one applies otherwise.
#define QV_WEB_HOST "www.quovane.com"
#endif

juce::URL QVBrowser::makerPage(const juce::String& path)
{
    return juce::URL(juce::String("https://") + QV_WEB_HOST + path);
}

void QVBrowser::openInDefaultBrowser(const juce::URL& page)
{
    QVBrowserLauncher::launch(
        page,
        [address = page.toString(true)](bool opened)
        {
            // The launcher may report later from a timer, so the address is captured as text.
            if (!opened)
                QVMessageBox::show(
                    "Unable to open browser",
                    "No browser could be opened for the following address: " + QVMessageBox::quoted(address) +
                        " - please open it in a browser yourself.");
        });
}

QVSeam<void(const juce::URL&)>& QVBrowser::opener()
{
    // It is made at first use, one per process; a replaced opener serves all later calls to open.
    static QVSeam<void(const juce::URL&)> seam{openInDefaultBrowser};
    return seam;
}
