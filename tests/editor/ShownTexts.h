#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The texts a read-out label showed, each as it appeared. A read-out that no gesture holds
// hides again after its idle time, which a busy machine may let pass before the test looks at
// the label; what it showed stays here.
class ShownTexts final : private juce::ComponentListener
{
public:
    explicit ShownTexts(juce::Label& labelToWatch) : label(labelToWatch) { label.addComponentListener(this); }
    ~ShownTexts() override { label.removeComponentListener(this); }

    ShownTexts(const ShownTexts&) = delete;
    ShownTexts& operator=(const ShownTexts&) = delete;

    juce::StringArray texts;

private:
    void componentVisibilityChanged(juce::Component&) override
    {
        if (label.isVisible())
            texts.add(label.getText());
    }

    juce::Label& label;
};
