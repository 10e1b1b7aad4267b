#pragma once

#include "QVModal.h"

// The About panel: the product's logo and one line with its name and version.
class QVAboutModal : public QVModal
{
public:
    QVAboutModal();
    ~QVAboutModal() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    double getImplicitWidth() override { return getWidth() * 0.25; }
    double getImplicitHeight() override { return getHeight() * 0.65; }
    double getImplicitFit() override { return 0.5; }

    // "<product> v<version>"
    static juce::String getAboutText();
    // Where the product's logo is drawn: two thirds of the inner width, above the text line.
    juce::Rectangle<int> getLogoArea() const;
    // The baseline of the text line: four text heights above the inner area's bottom.
    int getTextBaseline() const;

private:
    // Held for the panel's life: a picture nobody holds is decoded again at its next use.
    const juce::Image logoImage;
};
