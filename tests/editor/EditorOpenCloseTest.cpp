#include "EditorHarness.h"
#include "MessagePump.h"
#include "PluginEditor.h"
#include "PluginProcessor.h"
#include "QVImageStore.h"
#include "StoredState.h"
#include "UnitInsert.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

// The host's audio thread: a block every millisecond or so, with the bypass parameter set
// on every block as the LV2 wrapper does.
void runAudio(PluginProcessor& processor, const std::atomic<bool>& running)
{
    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random(7);
    auto* bypass = processor.getBypassParameter();
    while (running.load())
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample(channel, i, 0.2f * (random.nextFloat() - 0.5f));
        bypass->setValueNotifyingHost(bypass->getValue());
        processor.processBlock(buffer, midi);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// A host thread automating every parameter; the gains inside gestures, as a host's touch
// automation writes them.
void runAutomation(PluginProcessor& processor, const std::atomic<bool>& running)
{
    juce::Random random(11);
    auto* input = processor.valueTreeState->getParameter("input");
    auto* output = processor.valueTreeState->getParameter("output");
    auto* bypass = processor.getBypassParameter();
    while (running.load())
    {
        for (auto* parameter : processor.getParameters())
        {
            // The rack stays mostly unbypassed, so that the units keep running.
            const auto value =
                parameter == bypass ? (random.nextInt(8) == 0 ? 1.0f : 0.0f) : random.nextFloat();
            const auto gain = parameter == input || parameter == output;
            if (gain)
                parameter->beginChangeGesture();
            parameter->setValueNotifyingHost(value);
            if (gain && random.nextBool())
                parameter->endChangeGesture();
            else if (gain)
            {
                parameter->setValueNotifyingHost(random.nextFloat());
                parameter->endChangeGesture();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace

TEST(EditorOpenClose, TwoHundredOpeningsWhileAutomationAndAudioRun)
{
    // The pictures are decoded once for all openings, not 200 times over.
    const QVImageStore::KeepAlive pictures;
    PluginProcessor processor;
    processor.setRateAndBufferSizeDetails(sampleRate, blockSize);
    processor.prepareToPlay(sampleRate, blockSize);

    std::atomic<bool> running{true};
    std::thread audio([&] { runAudio(processor, running); });
    std::thread automation([&] { runAutomation(processor, running); });

    for (int opening = 0; opening < 200; ++opening)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(processor.getActiveEditor(), editor.get());
        // The attachments' updates; on every tenth opening also the editor's poll, however
        // late a busy machine runs it.
        if (opening % 10 == 0)
            ASSERT_TRUE(dispatchMessagesUntilTimerFires(PluginEditor::pollMilliseconds));
        else
            dispatchMessagesFor(4);
        // As a plug-in wrapper closes the window: the processor first forgets its editor.
        processor.editorBeingDeleted(editor.get());
        editor.reset();
        EXPECT_EQ(processor.getActiveEditor(), nullptr);
    }

    running = false;
    audio.join();
    automation.join();
    dispatchMessagesFor(20);
    processor.releaseResources();
}

TEST(EditorOpenClose, OpeningsWhileAHostRestoresStatesOnItsOwnThread)
{
    const QVImageStore::KeepAlive pictures;
    PluginProcessor processor;

    // Host states with the two channels apart and a name.
    const auto first = storedState::hostBlob(
        *storedState::preset("First", {{"drive1", 0.2f}, {"drive2", 0.8f}, {"input", 0.5f}}));
    const auto second = storedState::hostBlob(
        *storedState::preset("Second", {{"drive1", 0.6f}, {"drive2", 0.4f}, {"input", 0.5f}}));
    std::atomic<bool> running{true};
    std::thread host(
        [&]
        {
            for (int restore = 0; running.load(); ++restore)
            {
                const auto& blob = restore % 2 == 0 ? first : second;
                processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
            }
        });

    for (int opening = 0; opening < 300; ++opening)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
        ASSERT_NE(editor, nullptr);
        dispatchMessagesFor(opening % 10 == 0 ? 5 : 0);
        processor.editorBeingDeleted(editor.get());
        editor.reset();
    }

    running = false;
    host.join();
    dispatchMessagesFor(20);
}

// The user picks a unit in an insert's menu as the host closes the window, and may destroy the
// processor with it: JUCE posts the menu's answer, which arrives after both. The answer belongs
// to the window it was asked in and is dropped; it writes nothing, to a processor there or gone.
// (A menu needs a display to open; the test posts the answer as JUCE would.)
TEST(EditorOpenClose, AUnitPickedAsTheHostClosesThePlugInIsDropped)
{
    for (const bool processorGoes : {false, true})
    {
        SCOPED_TRACE(processorGoes ? "window and processor gone" : "window gone");
        auto processor = std::make_unique<PluginProcessor>();
        auto& unit = *processor->valueTreeState->getParameter("amp1");
        unit.setValueNotifyingHost(1.0f);
        std::unique_ptr<juce::AudioProcessorEditor> editor(processor->createEditorIfNeeded());
        auto* insert = findInside<UnitInsert>(*editor);
        ASSERT_NE(insert, nullptr);

        juce::MessageManager::callAsync([answer = insert->menuAnswer()] { answer(UnitInsert::krx1Item); });
        processor->editorBeingDeleted(editor.get());
        editor.reset();
        if (processorGoes)
            processor.reset();
        dispatchPendingMessages();
        if (!processorGoes)
        {
            EXPECT_EQ(unit.getValue(), 1.0f) << "the answer reached the processor";
        }
    }
}
