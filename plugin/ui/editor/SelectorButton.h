#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PluginProcessor;

// An invisible click zone over one position of an Ostrine tone selector. The editor sets
// what a click does (onClick) and the zone's help text; the zone sends that text to the
// processor while the mouse rests on it.
class SelectorButton : public juce::ImageButton, public juce::ActionBroadcaster
{
public:
    explicit SelectorButton(PluginProcessor& processor);
    ~SelectorButton() override;

    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;

private:
    juce::ActionListener& helpTextListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectorButton)
};
