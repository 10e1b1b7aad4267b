#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

// Records what a Value's listener is told: how often, the last text, and whether every call
// came on the message thread.
struct ValueChangeRecorder final : juce::Value::Listener
{
    void valueChanged(juce::Value& value) override
    {
        onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
        ++calls;
        last = value.toString();
    }

    int calls = 0;
    bool onMessageThread = true;
    juce::String last;
};
