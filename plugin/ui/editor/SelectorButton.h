#pragma once

#include "QVHoverHelp.h"

class PluginProcessor;

// An invisible click zone over one position of an Ostrine tone selector: an image button
// without images, so it draws nothing and its whole rectangle takes clicks. The editor sets
// what a click does (onClick) and the help text the zone shows while the mouse rests on it.
class SelectorButton : public QVHoverHelp<juce::ImageButton>
{
public:
    explicit SelectorButton(PluginProcessor& processor);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectorButton)
};
