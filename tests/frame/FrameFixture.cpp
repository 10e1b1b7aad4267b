/*
 * Sets up the frame tests: a processor in a freshly emptied data folder, the browser and
 * file-chooser seams caught into vectors, a repaint counter, and helpers that write presets, read
 * and write settings, set parameters and deliver queued work. SetUp stops the test before deleting
 * anything outside the CTest home. settle runs after each change, so its effects are delivered
 * before a test looks.
 */
#include "FrameFixture.h"

#include "QVSettings.h"

#include <cmath>

namespace
{
// Owned by the component it is installed on.
class CountingImage : public juce::CachedComponentImage
{
public:
    explicit CountingImage(int& counter) : count(counter) {}
    void paint(juce::Graphics&) override {}
    // Whole or partial, each invalidation counts as one repaint.
    bool invalidateAll() override { return record(); }
    bool invalidate(const juce::Rectangle<int>&) override { return record(); }
    void releaseResources() override {}

private:
    bool record()
    {
        ++count;
        return false;
    }
    int& count;
};
} // namespace

RepaintCounter::RepaintCounter(juce::Component& componentToWatch) : component(componentToWatch)
{
    // The component takes ownership of the image, which writes into this object's count.
    component.setCachedComponentImage(new CountingImage(count));
}

RepaintCounter::~RepaintCounter()
{
    // Removing the image deletes it while count still exists, so no invalidation after this can
    // write through its reference.
    component.setCachedComponentImage(nullptr);
}

namespace
{
// The tests empty the processor's data folder: only ever one of the test home that CTest
// gives them, never the user's own.
bool inTestHome()
{
    const auto home = juce::SystemStats::getEnvironmentVariable("HOME", {});
    // Both conditions must hold: HOME must end in the test home path, and the data folder must lie
    // inside it.
    return home.endsWith("/tests/frame/home") && QVProcessor::location.isAChildOf(juce::File(home));
}
} // namespace

// The scoped seams record opened pages and file-chooser requests in the vectors instead of acting
// on them.
FrameTest::FrameTest()
    : browser(QVBrowser::opener(), [this](const juce::URL& page) { openedPages.push_back(page); }),
      choosers(QVFileChooserLauncher::seam(),
               [this](std::unique_ptr<juce::FileChooser>&, QVFileChooserRequest request)
               { chooserRequests.push_back(std::move(request)); })
{
}

void FrameTest::SetUp()
{
    ASSERT_TRUE(inTestHome()) << "run through ctest: the tests would empty "
                              << QVProcessor::location.getFullPathName();
    QVProcessor::location.deleteRecursively(false);
    processor = std::make_unique<PluginProcessor>();
    settle();
}

FrameTest::~FrameTest()
{
    // The editor is built on *processor, so it is destroyed first.
    editor.reset();
    processor.reset();
}

QVAudioProcessorEditor& FrameTest::openEditor()
{
    editor =
        std::make_unique<QVAudioProcessorEditor>(*processor, std::make_unique<TestRackEditor>(*processor));
    return *editor;
}

juce::File FrameTest::writeUserPreset(const juce::String& relativePath)
{
    const auto file = userFolder().getChildFile(relativePath);
    // Creating the parent first lets relativePath name subfolders.
    file.getParentDirectory().createDirectory();
    auto state = processor->valueTreeState->copyState();
    // The preset is named after the file name without its extension.
    state.setProperty("presetName", file.getFileNameWithoutExtension(), nullptr);
    file.replaceWithText(state.createXml()->toString());
    return file;
}

void FrameTest::setSetting(const juce::String& key, const juce::var& value)
{
    QVSettings::setAndSave(processor->appProperties, key, value);
}

juce::var FrameTest::setting(const juce::String& key)
{
    auto* settings = QVSettings::reloaded(processor->appProperties);
    // A missing settings file or key gives an empty var.
    return settings != nullptr && settings->containsKey(key) ? juce::var(settings->getValue(key))
                                                             : juce::var();
}

void FrameTest::setParameter(const juce::String& id, float raw)
{
    auto* parameter = processor->valueTreeState->getParameter(id);
    parameter->setValueNotifyingHost(parameter->convertTo0to1(raw));
    settle();
}

void FrameTest::settle() const
{
    // Copying the state writes the changed values into it first.
    if (processor != nullptr)
        processor->valueTreeState->copyState();
    dispatchPendingMessages();
}

juce::Image FrameTest::snapshot(juce::Component& component)
{
    return component.createComponentSnapshot(component.getLocalBounds(), false, 1.0f);
}
