/*
 * Holds a var behind a mutex; store swaps the new value in under the lock and, after releasing it,
 * fires the notifier only when value or type changed.
 */
#include "QVThreadSafeValueSource.h"

QVThreadSafeValueSource::QVThreadSafeValueSource() = default;

QVThreadSafeValueSource::~QVThreadSafeValueSource() = default;

juce::var QVThreadSafeValueSource::getValue() const
{
    const std::scoped_lock lock(currentLock);
    return current;
}

void QVThreadSafeValueSource::setValue(const juce::var& newValue)
{
    store(newValue);
}

void QVThreadSafeValueSource::store(const juce::var& newValue)
{
    // The swap leaves the old value in previous, so it is compared and destroyed outside the lock.
    juce::var previous(newValue);
    {
        const std::scoped_lock lock(currentLock);
        std::swap(previous, current);
    }
    if (!previous.equalsWithSameType(newValue))
        notifier.triggerAsyncUpdate();
}
