#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The bottom band of the frame: the status line that shows the help text of the control
// under the mouse, and the maker's small logo at the right.
class QVFooter : public juce::Component
{
public:
    // Children the plug-in editor hands to the footer carry this component ID.
    static inline const juce::String childId{"FOOTERID"};

    QVFooter();
    ~QVFooter() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    const juce::Image footerLogoImage;
    std::unique_ptr<juce::ImageComponent> footerLogo;
    std::unique_ptr<juce::Label> footerStatusLabel;
    const juce::Font footerFont;
};
