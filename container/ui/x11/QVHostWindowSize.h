#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Tells a host that embeds the window the window's own size, each time it changes.
//
// An LV2 host that embeds an X11 window through suil (jalv, Ardour) takes as the window's
// smallest size the one in the window's size hints, or else the size the window last asked for;
// it keeps its own window at least that large and stretches the plug-in's window to fill it, to
// the largest size the hints allow. JUCE 7.0.5 writes no size limits for an embedded window, so
// the window grew from its resize corner but never shrank: the host stretched it back to the
// largest size it had asked for. With its own size as its largest and natural size, and no
// smallest, the window grows the host's with the corner and keeps the size the corner gives it
// when the host keeps a larger window (which centres it then).
class QVHostWindowSize final : private juce::ComponentListener
{
public:
    // Follows the window that shows the content.
    explicit QVHostWindowSize(juce::Component& windowContent);
    ~QVHostWindowSize() override;

    QVHostWindowSize(const QVHostWindowSize&) = delete;
    QVHostWindowSize& operator=(const QVHostWindowSize&) = delete;

    // To be called when the content paints: JUCE rewrites a new window's hints at its first paint.
    void windowPainted();

private:
    void componentParentHierarchyChanged(juce::Component&) override;
    void componentMovedOrResized(juce::Component&, bool wasMoved, bool wasResized) override;
    void followTopLevel();
    void tellHost() const;

    juce::Component& content;
    juce::Component::SafePointer<juce::Component> topLevel;
    // Whether a host's window shows the content's window, as it was when the window was made.
    bool embedded = false;
    bool paintedSinceMade = false;
};
