/*
 * Records one parameter's value changes and gesture ends in an atomic word, from any thread. On
 * the message thread, update turns that word into the label's text and visibility. Each change or
 * gesture end raises a serial kept above the two flag bits. Update compares that serial with the
 * one last shown to find what is new. Otherwise it hides a visible label once no gesture is open
 * and the idle pause has passed.
 */
#include "GainReadout.h"

GainReadout::GainReadout(juce::AudioProcessorParameter& parameterToShow, juce::Label& labelToDrive)
    : parameter(parameterToShow), label(labelToDrive), lastValue(parameterToShow.getValue())
{
    parameter.addListener(this);
}

GainReadout::~GainReadout()
{
    // Returns only when no callback of the parameter is running any more.
    parameter.removeListener(this);
}

template <typename Transform> void GainReadout::record(Transform transform)
{
    // On a failed exchange, word is reloaded and the transform is applied again to the latest
    // value, so no concurrent record is lost. Release pairs with the acquire load in update.
    auto word = recorded.load(std::memory_order_relaxed);
    while (!recorded.compare_exchange_weak(word, transform(word), std::memory_order_release,
                                           std::memory_order_relaxed))
    {
    }

    // A change made on the message thread (the user's own drag) shows at once.
    if (juce::MessageManager::existsAndIsCurrentThread())
        update();
}

void GainReadout::parameterValueChanged(int, float newValue)
{
    // A repeated equal value, as a restore sends, leaves the word and the label untouched.
    if (lastValue.exchange(newValue) == newValue)
        return;
    // E.g. word 5 (serial 1, gesture open) becomes 11: serial 2, with the gesture-open and
    // last-was-change bits set.
    record([](std::uint64_t word) { return (word + serialStep) | lastWasChangeBit; });
}

void GainReadout::parameterGestureChanged(int, bool gestureIsStarting)
{
    if (gestureIsStarting)
        record([](std::uint64_t word) { return word | gestureOpenBit; });
    else
        record([](std::uint64_t word) { return (word + serialStep) & ~(gestureOpenBit | lastWasChangeBit); });
}

void GainReadout::update()
{
    const auto word = recorded.load(std::memory_order_acquire);
    // Dividing by serialStep drops the two flag bits.
    const auto serial = word / serialStep;
    const auto now = juce::Time::getMillisecondCounter();

    if (serial != shownSerial)
    {
        shownSerial = serial;
        if ((word & lastWasChangeBit) != 0)
        {
            label.setText(parameter.getCurrentValueAsText(), juce::dontSendNotification);
            label.setVisible(true);
            lastChangeMilliseconds = now;
        }
        else
        {
            hideLabel();
        }
        return;
    }

    // Unsigned subtraction stays right when the millisecond counter wraps.
    const auto idle = now - lastChangeMilliseconds >= static_cast<juce::uint32>(idleMilliseconds);
    if (label.isVisible() && (word & gestureOpenBit) == 0 && idle)
        hideLabel();
}

void GainReadout::hideLabel()
{
    label.setText({}, juce::dontSendNotification);
    label.setVisible(false);
}
