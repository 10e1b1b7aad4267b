#include "QVHostWindowSize.h"

#include "QVX11Window.h"

QVHostWindowSize::QVHostWindowSize(juce::Component& windowContent) : content(windowContent)
{
    content.addComponentListener(this);
    followTopLevel();
}

QVHostWindowSize::~QVHostWindowSize()
{
    content.removeComponentListener(this);
    if (topLevel != nullptr && topLevel != &content)
        topLevel->removeComponentListener(this);
}

void QVHostWindowSize::windowPainted()
{
    if (paintedSinceMade)
        return;
    paintedSinceMade = true;
    tellHost();
}

void QVHostWindowSize::componentParentHierarchyChanged(juce::Component&)
{
    // Put into a window, or its window made: JUCE has just written the window's hints.
    followTopLevel();
    embedded = QVX11Window(content).isEmbedded();
    paintedSinceMade = false;
    tellHost();
}

void QVHostWindowSize::componentMovedOrResized(juce::Component& component, bool, bool wasResized)
{
    // JUCE rewrites the window's hints whenever it sets the window's bounds, before the window's
    // listeners hear of it.
    if (wasResized && &component == topLevel.getComponent())
        tellHost();
}

void QVHostWindowSize::followTopLevel()
{
    auto* current = content.getTopLevelComponent();
    if (current == topLevel.getComponent())
        return;
    if (topLevel != nullptr && topLevel != &content)
        topLevel->removeComponentListener(this);
    topLevel = current;
    if (current != &content)
        current->addComponentListener(this);
}

void QVHostWindowSize::tellHost() const
{
    auto* peer = content.getPeer();
    if (!embedded || peer == nullptr)
        return;
    const auto size = (peer->getBounds().toDouble() * peer->getPlatformScaleFactor()).toNearestInt();
    QVX11Window(content).tellHostTheSize(size.getWidth(), size.getHeight());
}
