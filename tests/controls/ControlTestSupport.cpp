/*
 * Shared helpers for the control tests: host-style automation of one parameter, frame-coded test
 * pictures, offscreen painting of a component, and a thread that keeps moving parameters. A test
 * can put a picture from grid or strip in place of a control's own, paint the control with
 * paintedImage, and read back with frameShown which frame it drew. colourOf is the one encoding
 * used in both directions, so drawing and reading always agree.
 */
#include "ControlTestSupport.h"
#include "SyntheticMouseEvent.h"

#include <gtest/gtest.h>

#include <random>

void ControlFixture::automate(const juce::String& id, float normalisedValue)
{
    parameter(id).setValueNotifyingHost(normalisedValue);
    dispatchMessagesFor(20);
}

juce::MouseEvent hoverEvent(juce::Component& component, juce::Point<float> position)
{
    return syntheticMouseEvent(component, position, {}, {});
}

namespace frameCoding
{
juce::Colour colourOf(int frame)
{
    return juce::Colour(static_cast<juce::uint8>(20 + frame), static_cast<juce::uint8>(200 - frame),
                        static_cast<juce::uint8>(90));
}

// Inverts colourOf: frame 3 paints (23, 197, 90), so red 23 gives 3. The whole colour is then
// compared again, so a mixed or foreign colour whose red happens to look valid still yields -1.
int frameShown(const juce::Image& painted)
{
    if (!painted.isValid())
        return -1;
    const auto first = painted.getPixelAt(0, 0);
    for (int y = 0; y < painted.getHeight(); ++y)
        for (int x = 0; x < painted.getWidth(); ++x)
            if (painted.getPixelAt(x, y) != first)
                return -1;
    const auto frame = first.getRed() - 20;
    return first == colourOf(frame) ? frame : -1;
}

juce::Image grid(int columns, int rows, int frameWidth, int frameHeight)
{
    juce::Image image(juce::Image::RGB, columns * frameWidth, rows * frameHeight, false,
                      juce::SoftwareImageType());
    juce::Graphics g(image);
    for (int frame = 0; frame < columns * rows; ++frame)
    {
        g.setColour(colourOf(frame));
        // Frames run row by row: with 3 columns, frame 4 sits in column 1 of row 1.
        g.fillRect((frame % columns) * frameWidth, (frame / columns) * frameHeight, frameWidth, frameHeight);
    }
    return image;
}

juce::Image strip(int frameWidth, int frameHeight, bool oddHeight)
{
    const auto height = 2 * frameHeight + (oddHeight ? 1 : 0);
    juce::Image image(juce::Image::RGB, frameWidth, height, false, juce::SoftwareImageType());
    juce::Graphics g(image);
    // Filled first so that, once frames 0 and 1 cover the top 2 × frameHeight rows, only the odd
    // extra row keeps frame 2's colour.
    g.setColour(colourOf(2));
    g.fillAll();
    for (int frame = 0; frame < 2; ++frame)
    {
        g.setColour(colourOf(frame));
        g.fillRect(0, frame * frameHeight, frameWidth, frameHeight);
    }
    return image;
}
} // namespace frameCoding

juce::Image paintedImage(juce::Component& component)
{
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true,
                      juce::SoftwareImageType());
    juce::Graphics g(image);
    component.paintEntireComponent(g, false);
    return image;
}

ParameterAutomation::ParameterAutomation(juce::AudioProcessorValueTreeState& tree,
                                         const std::vector<juce::String>& parameterIDs)
{
    for (const auto& id : parameterIDs)
        parameters.push_back(tree.getParameter(id));
    // Started only after parameters is filled, since the thread reads that vector.
    thread = std::thread([this] { run(); });
}

ParameterAutomation::~ParameterAutomation()
{
    running = false;
    thread.join();
}

void ParameterAutomation::run()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    while (running)
    {
        for (auto* p : parameters)
            p->setValueNotifyingHost(value(random));
        // Counts rounds, and each round moves every parameter once.
        changes += 1;
        // A host automates once a block, every millisecond or more; an unpaced loop only
        // starved the message thread of the parameters' listener locks, most of all under
        // ThreadSanitizer, where a round then took seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
