#include "EditorHarness.h"
#include "MessagePump.h"
#include "PluginProcessor.h"
#include "QVAudioProcessorEditor.h"
#include "QVScrollableLabel.h"

#include <gtest/gtest.h>

#include <memory>

// A host that unloads the plug-in after showing its window: every text of the window drawn
// (which loads the glyphs of the frame's typefaces), the logo menu, the About panel and the
// update notice opened, the window closed and the processor gone. What is checked comes after
// the test, when the program ends: in a Debug build JUCE's leak detector reports any of its
// objects still alive when the program's statics go, and the report fails the test. So
// everything the window made must be gone by then, the typefaces with their glyph outlines
// among them.
TEST(EditorUnload, AProgramThatShowedTheWindowEndsWithoutLeakedObjects)
{
    auto processor = std::make_unique<PluginProcessor>();
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor(processor->createEditorIfNeeded());
        ASSERT_NE(editor, nullptr);
        auto& frame = dynamic_cast<QVAudioProcessorEditor&>(*editor).getFrame();
        frame.showMenu();
        frame.showAbout();
        frame.showUpdateNotice();
        frame.actionListenerCallback("Drive: 5.0");

        const auto picture = editor->createComponentSnapshot(editor->getLocalBounds());
        EXPECT_TRUE(picture.isValid());
        dispatchPendingMessages();
        processor->editorBeingDeleted(editor.get());
    }
    processor.reset();
    dispatchPendingMessages();
}

// The mouse enters a preset name too long for its label, which starts the name's slide half a
// second later, and the host unloads the plug-in before then. Built into a program that checks
// for leaks at its end (LeakSanitizer), nothing of the delayed start may be left.
TEST(EditorUnload, AnUnloadWithinTheDelayOfAPresetNamesSlideLeavesNothing)
{
    auto processor = std::make_unique<PluginProcessor>();
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor(processor->createEditorIfNeeded());
        auto* name = findInside<QVScrollableLabel>(*editor);
        ASSERT_NE(name, nullptr);
        name->setText(juce::String::repeatedString("A long preset name ", 10), juce::dontSendNotification);
        editor->createComponentSnapshot(editor->getLocalBounds());
        ASSERT_TRUE(name->getIsOverflowing());
        name->mouseEnter(syntheticMouseEvent(*name, {}));
        processor->editorBeingDeleted(editor.get());
    }
    processor.reset();
}
