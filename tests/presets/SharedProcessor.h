#pragma once

#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <memory>

// One processor per test suite: constructing it starts the preset manager and the
// update check, which the tests need only once.
template <typename Base> class SharedProcessor : public Base
{
protected:
    static void SetUpTestSuite()
    {
        initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        processor = std::make_unique<PluginProcessor>();
    }

    static void TearDownTestSuite()
    {
        processor.reset();
        initialiser.reset();
    }

    static inline std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
    static inline std::unique_ptr<PluginProcessor> processor;
};
