/*
 * Tests how the processor saves and restores its state for hosts and presets. The checks cover the
 * layout of the getStateInformation blob, round trips onto fresh instances, the case of the root
 * tag, refusal of malformed blobs, gesture notifications, the preset path across threads,
 * help-text broadcasts, the settings file, the identity properties set at start-up, and cleanup of
 * non-finite, out-of-range and oversized stored values. stateOf, setRaw and rawOf wrap saving,
 * host-style parameter writes and raw reads. RestoreTest runs each check once through a host blob
 * and once through a preset file. StoredStateTest feeds back texts padded with unknown content up
 * to just under the document bound. The storedState, foreignContent and QVTextBounds helpers build
 * those blobs and supply the bounds.
 */
#include "ForeignContent.h"
#include "ProcessorHarness.h"
#include "QVStoredState.h"
#include "QVTextBounds.h"
#include "StoredState.h"
#include "ValueChangeRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <thread>

namespace
{
juce::MemoryBlock stateOf(PluginProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation(block);
    return block;
}

// The raw value, given in the parameter's own range, is converted to 0..1 before it is set.
// Setting it through setValueNotifyingHost reaches the listeners.
void setRaw(PluginProcessor& processor, const juce::String& id, float raw)
{
    auto* parameter = processor.valueTreeState->getParameter(id);
    parameter->setValueNotifyingHost(parameter->convertTo0to1(raw));
}

float rawOf(PluginProcessor& processor, const juce::String& id)
{
    // Reads the atomic raw value the parameter tree keeps for processing.
    return processor.valueTreeState->getRawParameterValue(id)->load();
}

class HostStateTest : public testing::Test
{
protected:
    PluginProcessor processor;
};
} // namespace

TEST_F(HostStateTest, BlobIsBinaryXmlOnOneLine)
{
    processor.presetPath = "/presets/User/Crunch.preset";
    const auto blob = stateOf(processor);
    const auto* bytes = static_cast<const juce::uint8*>(blob.getData());
    const auto size = blob.getSize();

    // More than 9 bytes: an 8-byte header plus the terminating byte, with text in between.
    ASSERT_GT(size, 9u);
    // The first four bytes must be the fixed marker.
    EXPECT_EQ(juce::String::toHexString(bytes, 4, 1), "56 43 32 21");
    // Bytes 4 to 7 hold the text length, little-endian. It excludes the 8 header bytes and the
    // trailing zero, so a 500-byte blob would store 491.
    EXPECT_EQ(juce::ByteOrder::littleEndianInt(bytes + 4), size - 9);
    EXPECT_EQ(bytes[size - 1], 0);

    // The text starts at byte 8 and is read up to the terminating zero.
    const juce::String text(juce::CharPointer_UTF8(reinterpret_cast<const char*>(bytes + 8)));
    EXPECT_FALSE(text.containsAnyOf("\r\n"));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters presetName=\"\" "
                                "companyName=\"Quovane\" pluginName=\"QVVentrexRack\" version=\"1.0.1\" "
                                "presetPath=\"/presets/User/Crunch.preset\"><PARAM id="))
        << text;
    // Equal counts of characters and bytes mean the text here is all single-byte characters.
    EXPECT_EQ(text.length(), static_cast<int>(size - 9));
    // The path is written into the blob but must not be added to the live parameter tree.
    EXPECT_FALSE(processor.valueTreeState->state.hasProperty("presetPath")) << "the live state is untouched";
}

TEST_F(HostStateTest, SaveThenRestoreOnAFreshInstance)
{
    setRaw(processor, "drive2", 0.625f);
    setRaw(processor, "amp1", 0.0f);
    setRaw(processor, "sideSelector1", 2.0f);
    setRaw(processor, "bypass", 1.0f);
    processor.valueTreeState->state.setProperty("presetName", "Crunch", nullptr);
    // A path holding a placeholder is restored exactly as it was written, with nothing expanded.
    processor.presetPath = "$FACTORY/Crunch.preset";
    const auto blob = stateOf(processor);

    PluginProcessor restored;
    restored.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    // Every parameter of the fresh instance must end with exactly the saved raw value.
    for (auto* parameter : processor.getParameters())
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter*>(parameter)->getParameterID();
        EXPECT_EQ(rawOf(restored, id), rawOf(processor, id)) << id;
    }
    EXPECT_NEAR(rawOf(restored, "drive2"), 0.625f, 1e-6f);
    EXPECT_EQ(restored.valueTreeState->state["presetName"].toString(), "Crunch");
    EXPECT_EQ(restored.presetPath.toString(), "$FACTORY/Crunch.preset");
    EXPECT_FALSE(restored.valueTreeState->state.hasProperty("presetPath"));
}

TEST_F(HostStateTest, RootTagInAnyLetterCaseIsRestored)
{
    const auto blob = storedState::hostBlob("<parameters presetName=\"Lower\" presetPath=\"/a/b.preset\">"
                                            "<PARAM id=\"drive1\" value=\"0.5\"/></parameters>");
    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    EXPECT_NEAR(rawOf(processor, "drive1"), 0.5f, 1e-6f);
    // The path is restored even though the root tag is written in lower case.
    EXPECT_EQ(processor.presetPath.toString(), "/a/b.preset");
}

TEST_F(HostStateTest, MissingPresetPathLeavesThePathEmpty)
{
    processor.presetPath = "/old/path.preset";
    const auto blob = storedState::hostBlob("<Parameters><PARAM id=\"drive1\" value=\"0.25\"/></Parameters>");
    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    EXPECT_NEAR(rawOf(processor, "drive1"), 0.25f, 1e-6f);
    // A blob with no presetPath clears the old path rather than keeping it.
    EXPECT_EQ(processor.presetPath.toString(), "");
}

TEST_F(HostStateTest, InvalidBlobsChangeNothing)
{
    setRaw(processor, "drive1", 0.75f);
    processor.presetPath = "/kept.preset";

    auto wrongMagic = storedState::hostBlob(
        "<Parameters presetPath=\"/x\"><PARAM id=\"drive1\" value=\"0.1\"/></Parameters>");
    // Changing the first byte breaks the marker.
    static_cast<char*>(wrongMagic.getData())[0] = 'X';
    auto zeroLength = storedState::hostBlob(
        "<Parameters presetPath=\"/x\"><PARAM id=\"drive1\" value=\"0.1\"/></Parameters>");
    // Zeroing bytes 4 to 7 makes the stored length 0.
    juce::zeromem(static_cast<char*>(zeroLength.getData()) + 4, 4);
    const auto otherRoot =
        storedState::hostBlob("<Other presetPath=\"/x\"><PARAM id=\"drive1\" value=\"0.1\"/></Other>");
    // The marker and a length of 9 are correct here, but the text is not XML.
    juce::MemoryBlock notXml;
    notXml.append("VC2!", 4);
    const juce::uint32 length = 9;
    notXml.append(&length, 4);
    notXml.append("not xml\0", 9);
    // An 8-byte block, shorter than the 9 bytes any valid blob has.
    const juce::MemoryBlock tiny("VC2!\x01\x00\x00", 8);

    for (const auto* blob : std::initializer_list<const juce::MemoryBlock*>{&wrongMagic, &zeroLength,
                                                                            &otherRoot, &notXml, &tiny})
    {
        // Each blob must leave both the parameter and the path exactly as they were.
        processor.setStateInformation(blob->getData(), static_cast<int>(blob->getSize()));
        EXPECT_EQ(rawOf(processor, "drive1"), 0.75f);
        EXPECT_EQ(processor.presetPath.toString(), "/kept.preset");
    }
    // Null data with a size of 0 must also change nothing.
    processor.setStateInformation(nullptr, 0);
    EXPECT_EQ(rawOf(processor, "drive1"), 0.75f);
}

TEST_F(HostStateTest, StoredLengthBeyondTheBytesPresentReadsWhatIsThere)
{
    auto blob = storedState::hostBlob("<Parameters><PARAM id=\"drive1\" value=\"0.5\"/></Parameters>");
    const juce::uint32 tooLong = 100000;
    // The stored length becomes 100000, far past the bytes present. The restore must still read
    // the text that is there.
    blob.copyFrom(&tooLong, 4, 4);
    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    EXPECT_NEAR(rawOf(processor, "drive1"), 0.5f, 1e-6f);
}

namespace
{
// Records gesture begins and ends by parameter index, ignoring value changes.
struct GestureRecorder final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged(int, float) override {}
    void parameterGestureChanged(int index, bool starting) override
    {
        events.add(juce::String(index) + (starting ? " begin" : " end"));
    }
    juce::StringArray events;
};
} // namespace

TEST_F(HostStateTest, ReplacedStateClosesAGestureOnBothGains)
{
    GestureRecorder recorder;
    auto* input = processor.valueTreeState->getParameter("input");
    auto* output = processor.valueTreeState->getParameter("output");
    input->addListener(&recorder);
    output->addListener(&recorder);

    const auto blob = stateOf(processor);
    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    // A restore brackets each gain with a begin and an end gesture. Index 0 is input and index 1
    // is output.
    EXPECT_EQ(recorder.events, juce::StringArray({"0 begin", "0 end", "1 begin", "1 end"}));

    input->removeListener(&recorder);
    output->removeListener(&recorder);
}

// The host may save and restore on its own thread while the preset bar reads the path.
TEST_F(HostStateTest, PresetPathMayBeRestoredOnAnotherThread)
{
    // Dispatching first clears any messages still pending from construction, so only restores
    // reach the listener.
    dispatchMessagesFor(50);
    juce::Value boundLikeThePresetManager;
    // The Value refers to processor.presetPath, so reads on this thread share its underlying
    // value.
    boundLikeThePresetManager.referTo(processor.presetPath);
    ValueChangeRecorder listener;
    boundLikeThePresetManager.addListener(&listener);

    const auto first = storedState::hostBlob("<Parameters presetPath=\"/first.preset\"/>");
    const auto second = storedState::hostBlob("<Parameters presetPath=\"/second/path.preset\"/>");
    std::atomic<bool> done{false};
    // The host thread alternates 200 restores, saving after each one. Since i = 199 is odd, the
    // last restore uses the second blob.
    std::thread host(
        [&]
        {
            for (int i = 0; i < 200; ++i)
            {
                const auto& blob = i % 2 == 0 ? first : second;
                processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
                juce::MemoryBlock saved;
                processor.getStateInformation(saved);
            }
            done = true;
        });
    // While the host thread runs, the path read here must only ever be empty or one of the two
    // whole paths, never a partial one.
    while (!done)
    {
        const auto path = boundLikeThePresetManager.toString();
        ASSERT_TRUE(path.isEmpty() || path == "/first.preset" || path == "/second/path.preset") << path;
    }
    host.join();
    // Dispatching after the join delivers the listener callbacks queued for the message thread.
    dispatchMessagesFor(100);

    EXPECT_GE(listener.calls, 1);
    EXPECT_TRUE(listener.onMessageThread);
    EXPECT_EQ(listener.last, "/second/path.preset");
    EXPECT_EQ(processor.presetPath.toString(), "/second/path.preset");
    boundLikeThePresetManager.removeListener(&listener);
}

TEST_F(HostStateTest, HelpTextsReachEveryListenerUnchanged)
{
    struct Collector final : juce::ActionListener
    {
        void actionListenerCallback(const juce::String& message) override { messages.add(message); }
        juce::StringArray messages;
    } first, second;
    processor.addActionListener(&first);
    processor.addActionListener(&second);

    // The help text passes through actionListenerCallback to every registered listener.
    processor.actionListenerCallback("Turns the drive up");
    // An empty text is forwarded as well, not dropped.
    processor.actionListenerCallback("");
    // The broadcast is asynchronous, so messages have to be dispatched before anything can be
    // checked.
    dispatchMessagesFor(100);

    for (const auto* collector : {&first, &second})
        EXPECT_EQ(collector->messages, juce::StringArray({"Turns the drive up", ""}));
    processor.removeAllActionListeners();
}

TEST(SettingsTest, UnsavedSettingsAreWrittenWhenTheProcessorGoes)
{
    const auto file = QVProcessor::location.getChildFile("QVVentrexRack.settings");
    // Deleting the file first lets the test see whether construction alone writes it.
    file.deleteFile();
    {
        PluginProcessor processor;
        EXPECT_FALSE(file.existsAsFile()) << "start-up does not touch the settings file";
        // The value is set but not saved. The processor's destruction at the end of this scope
        // must write it.
        processor.appProperties.getCommonSettings(true)->setValue("sizeRatio", 0.55);
    }
    ASSERT_TRUE(file.existsAsFile());
    juce::PropertiesFile settings(file, juce::PropertiesFile::Options());
    EXPECT_EQ(settings.getDoubleValue("sizeRatio"), 0.55);
}

TEST(SettingsTest, StartUpStampsTheIdentityAndEmptiesThePresetPath)
{
    PluginProcessor processor;
    const auto& state = processor.valueTreeState->state;
    EXPECT_EQ(state.getType().toString(), "Parameters");
    ASSERT_GE(state.getNumProperties(), 4);
    // The first four properties are checked by index, so their order is part of the contract.
    const char* const names[]{"presetName", "companyName", "pluginName", "version"};
    const char* const values[]{"", "Quovane", "QVVentrexRack", "1.0.1"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(state.getPropertyName(i).toString(), names[i]);
        EXPECT_EQ(state[names[i]].toString(), values[i]);
    }
    // The path holds an empty string value, not a void one.
    EXPECT_TRUE(processor.presetPath.getValue().isString());
    EXPECT_EQ(processor.presetPath.toString(), "");
    EXPECT_TRUE(QVProcessor::location.getFullPathName().endsWith("/Quovane/Ventrex Rack"));
}

// A damaged or hand-edited state must not leave a parameter at a value no control can
// show and every later sample would carry.
TEST_F(HostStateTest, NonFiniteStoredValuesFallBackToDefaults)
{
    // NaN, +inf and −inf must each fall back to the parameter's default, while the finite drive2
    // is taken.
    const auto blob = storedState::hostBlob(
        "<Parameters><PARAM id=\"output\" value=\"nan\"/><PARAM id=\"input\" value=\"inf\"/>"
        "<PARAM id=\"drive1\" value=\"-inf\"/><PARAM id=\"drive2\" value=\"0.5\"/></Parameters>");
    // Output is moved to 2 first, so falling back to its default of 1 can be told apart from
    // keeping the current value.
    setRaw(processor, "output", 2.0f);
    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    EXPECT_EQ(rawOf(processor, "output"), 1.0f);
    EXPECT_EQ(rawOf(processor, "input"), 1.0f);
    EXPECT_EQ(rawOf(processor, "drive1"), 0.0f);
    EXPECT_NEAR(rawOf(processor, "drive2"), 0.5f, 1e-6f);
}

// Save As gives the preset a new name without replacing the state; the host's copy carries it.
TEST_F(HostStateTest, ANameGivenSinceTheLastRestoreIsSaved)
{
    const auto blob = storedState::hostBlob("<Parameters presetName=\"Old\" presetPath=\"/old.preset\"/>");
    processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    // Renaming through the preset manager after the restore must be reflected in the next save.
    processor.presetManager->presetName = "Renamed";

    PluginProcessor restored;
    const auto saved = stateOf(processor);
    restored.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    // The new name reaches both the preset manager and the tree property of the restored instance.
    EXPECT_EQ(restored.presetManager->presetName.toString(), "Renamed");
    EXPECT_EQ(restored.valueTreeState->state["presetName"].toString(), "Renamed");
}

namespace
{
enum class Restore
{
    hostState,
    preset
};

// The preset file of the running test: the tests of this program run side by side, in one
// data folder.
juce::File presetFileOfThisTest(PluginProcessor& processor)
{
    // Each test gets its own file named after its suite and test name, so tests running side by
    // side do not share a preset.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return processor.presetManager->userPresetFolder.getChildFile(
        juce::File::createLegalFileName(juce::String(test->test_suite_name()) + " " + test->name()) +
        ".preset");
}

// Saves the processor's state the way the restore under test reads it back, and returns the
// call that restores it.
std::function<void()> saveForRestore(PluginProcessor& processor, Restore restore)
{
    // The blob is captured by value now, so the random changes made later do not alter what the
    // restore writes back.
    if (restore == Restore::hostState)
        return [&processor, blob = stateOf(processor)]
        { processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize())); };

    // The preset is written to disk now, and the returned call reloads it from that file.
    const auto file = presetFileOfThisTest(processor);
    processor.presetManager->savePresetAs(file);
    return [&processor, file] { processor.presetManager->loadPreset(file); };
}

// A set records each notified parameter index once, however often that parameter was notified.
struct NotifiedParameters final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged(int index, float) override { indices.insert(index); }
    void parameterGestureChanged(int, bool) override {}
    std::set<int> indices;
};

// Lets gtest print the parameter by name in failure messages.
[[maybe_unused]] std::ostream& operator<<(std::ostream& stream, Restore restore)
{
    return stream << (restore == Restore::hostState ? "host state" : "preset");
}

class RestoreTest : public testing::TestWithParam<Restore>
{
};
} // namespace

// As a strict validator does: random values, save, other random values, restore. Afterwards
// every parameter's normalised value is the restored one, a switch's 0 or 1 included, and
// the host has heard of every parameter.
TEST_P(RestoreTest, EveryParameterReportsTheRestoredValue)
{
    PluginProcessor processor;
    // A fixed seed makes the random values the same on every run.
    juce::Random random(11);
    const auto& parameters = processor.getParameters();
    const auto setAtRandom = [&]
    {
        for (auto* parameter : parameters)
            parameter->setValueNotifyingHost(random.nextFloat());
    };

    setAtRandom();
    std::vector<float> saved;
    // Raw values at save time, in parameter order, for comparison after the restore.
    for (const auto* parameter : parameters)
        saved.push_back(dynamic_cast<const juce::RangedAudioParameter*>(parameter)->convertFrom0to1(
            parameter->getValue()));
    const auto restore = saveForRestore(processor, GetParam());
    setAtRandom();
    // The test takes the last parameter as the bypass, whose value a preset load keeps.
    const auto bypassBefore = parameters.getLast()->getValue();

    NotifiedParameters notified;
    for (auto* parameter : parameters)
        parameter->addListener(&notified);
    restore();
    for (auto* parameter : parameters)
        parameter->removeListener(&notified);

    for (int index = 0; index < parameters.size(); ++index)
    {
        const auto& parameter = *dynamic_cast<const juce::RangedAudioParameter*>(parameters[index]);
        const auto raw = rawOf(processor, parameter.getParameterID());
        // The normalised value must match the raw one, so no control shows a stale value.
        EXPECT_EQ(parameter.getValue(), parameter.convertTo0to1(raw)) << parameter.getParameterID();
        // A preset load keeps the current bypass.
        if (GetParam() == Restore::hostState || index < parameters.size() - 1)
            EXPECT_EQ(raw, saved[static_cast<size_t>(index)]) << parameter.getParameterID();
        else
            EXPECT_EQ(parameter.getValue(), parameter.convertTo0to1(parameter.convertFrom0to1(bypassBefore)));
        // Every parameter must be announced to listeners, even one whose value did not change.
        EXPECT_EQ(notified.indices.count(index), 1u) << parameter.getParameterID();
    }
}

// Values no parameter can hold are clamped for processing, and the state keeps the clamped
// value, also where it equals the current one (the defaults here), so that the host's state
// and a saved preset carry in-range values only.
TEST_P(RestoreTest, OutOfRangeValuesAreStoredInRange)
{
    PluginProcessor processor;
    // Moved once, as a host or the editor moves them: the parameter tree then skips a stored
    // value whose clamped form is the current one.
    for (const auto* id :
         {"closeMiking1", "drive1", "amp1", "sideSelector1", "input", "phase2", "mixOstrine2"})
        processor.valueTreeState->getParameter(id)->setValueNotifyingHost(
            processor.valueTreeState->getParameter(id)->getValue());
    // These two are moved to the top of their ranges, so the clamped values of the stored 7 and
    // 100 equal their current values.
    processor.valueTreeState->getParameter("sideSelector1")->setValueNotifyingHost(1.0f);
    processor.valueTreeState->getParameter("input")->setValueNotifyingHost(1.0f);
    const auto restore = saveForRestore(processor, GetParam());
    // Trace: −3 and −1e30 clamp to 0, 1e9 to 1, 7 to 2, and 1.5 to 1. phase2's 0.75 lands on 1,
    // and drive2's in-range 0.25 is unchanged.
    const std::vector<std::pair<juce::String, double>> stored{
        {"closeMiking1", -3.0}, {"drive1", -1e30}, {"amp1", 1e9},    {"sideSelector1", 7.0},
        {"input", 100.0},       {"phase2", 0.75},  {"drive2", 0.25}, {"mixOstrine2", 1.5}};
    const std::vector<std::pair<juce::String, float>> expected{
        {"closeMiking1", 0.0f}, {"drive1", 0.0f}, {"amp1", 1.0f},    {"sideSelector1", 2.0f},
        {"input", 100.0f},      {"phase2", 1.0f}, {"drive2", 0.25f}, {"mixOstrine2", 1.0f}};

    // The saved state or preset, edited as a damaged or hand-made one would be.
    const auto editStored = [&](juce::XmlElement& xml)
    {
        // Each PARAM element is found by its id attribute, and an id that is missing is skipped.
        for (const auto& [id, value] : stored)
            if (auto* element = xml.getChildByAttribute("id", id))
                element->setAttribute("value", value);
    };
    if (GetParam() == Restore::hostState)
    {
        const auto state = stateOf(processor);
        // For a host state, the blob is decoded, edited, encoded again with storedState::hostBlob
        // and restored.
        auto xml = juce::AudioProcessor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
        editStored(*xml);
        const auto blob = storedState::hostBlob(*xml);
        processor.setStateInformation(blob.getData(), static_cast<int>(blob.getSize()));
    }
    else
    {
        const auto file = presetFileOfThisTest(processor);
        // For a preset, the saved file is parsed, edited and written back before restore reloads
        // it.
        auto xml = juce::parseXML(file);
        editStored(*xml);
        xml->writeTo(file);
        restore();
    }

    // Saving again shows which values the state now carries.
    const auto state = stateOf(processor);
    const auto savedAgain =
        juce::AudioProcessor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
    for (const auto& [id, clamped] : expected)
    {
        // What the parameter itself makes of the clamped value (its steps round a little).
        const auto* parameter = processor.valueTreeState->getParameter(id);
        // The clamped value is rounded through the parameter's own conversion, which is what it
        // can actually hold.
        const auto held = parameter->convertFrom0to1(parameter->convertTo0to1(clamped));
        EXPECT_EQ(rawOf(processor, id), held) << id;
        EXPECT_EQ(static_cast<float>(savedAgain->getChildByAttribute("id", id)->getDoubleAttribute("value")),
                  held)
            << id;
    }
}

INSTANTIATE_TEST_SUITE_P(HostStateAndPreset, RestoreTest,
                         testing::Values(Restore::hostState, Restore::preset),
                         [](const auto& info)
                         { return std::string(info.param == Restore::hostState ? "HostState" : "Preset"); });

namespace
{
juce::String textOf(const juce::MemoryBlock& blob)
{
    // Returns an empty string when the blob cannot be decoded, so the comparisons stay defined.
    const auto xml = juce::AudioProcessor::getXmlFromBinary(blob.getData(), static_cast<int>(blob.getSize()));
    return xml != nullptr ? xml->toString(juce::XmlElement::TextFormat().singleLine()) : juce::String();
}

// The same header, with its trailing space, that begins the blob text in BlobIsBinaryXmlOnOneLine.
const juce::String declaration{"<?xml version=\"1.0\" encoding=\"UTF-8\"?> "};

// A state of the plug-in's own as a host keeps it: values at random, a preset name and path.
struct OwnState
{
    // A fixed seed of 23 makes the saved values the same on every run.
    explicit OwnState(PluginProcessor& processor)
    {
        juce::Random random(23);
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost(random.nextFloat());
        processor.valueTreeState->state.setProperty("presetName", "Lead", nullptr);
        processor.presetPath = "/presets/User/Lead.preset";
        // The blob is taken first, and the text split below is made from it.
        blob = stateOf(processor);

        // Split where a host's copy may carry content the plug-in does not know.
        text = foreignContent::OwnText::of(
            declaration +
            juce::AudioProcessor::getXmlFromBinary(blob.getData(), static_cast<int>(blob.getSize()))
                ->toString(juce::XmlElement::TextFormat().singleLine().withoutHeader()));
    }

    juce::MemoryBlock blob;
    foreignContent::OwnText text;
};

// Compares the raw value of every parameter id of the reference instance.
void expectSameValues(PluginProcessor& processor, PluginProcessor& reference, const juce::String& context)
{
    for (auto* parameter : reference.getParameters())
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter*>(parameter)->getParameterID();
        EXPECT_EQ(rawOf(processor, id), rawOf(reference, id)) << context << ": " << id;
    }
}

struct StoredCase
{
    const char* name;
    // The whole text the host hands back, of about the given number of bytes.
    std::function<juce::String(const OwnState&, int bytes)> text;
};

// Texts filled up to just under the bound of outside text with what the plug-in does not know:
// elements and attributes of other programs or later versions, and their values written in
// ways JUCE writes longer.
const StoredCase foreignCase(foreignContent::Kind kind)
{
    // The lambda captures kind by value and ignores nothing: it passes the own text and the byte
    // count on to foreignContent::filled.
    return {foreignContent::nameOf(kind),
            [kind](const OwnState& own, int bytes) { return foreignContent::filled(kind, own.text, bytes); }};
}

// Texts filled up to just under the bound of outside text with what the plug-in does not know,
// and one whose root another program wrote in lower case.
const StoredCase storedCases[]{
    foreignCase(foreignContent::Kind::unknownElements),
    foreignCase(foreignContent::Kind::quotesInsideSingleQuotes),
    foreignCase(foreignContent::Kind::unknownAttributeNames),
    foreignCase(foreignContent::Kind::parametersWithOtherContentAndLaterDuplicates),
    {"rootInLowerCase",
     [](const OwnState& own, int)
     {
         // Keeps the head and the parameters but writes the root as lower-case parameters, with no
         // filling.
         const auto& text = own.text;
         return text.head + text.rootStart.replace("<Parameters", "<parameters") + ">" + text.parameters +
                "</parameters>";
     }},
};

class StoredStateTest : public testing::TestWithParam<StoredCase>
{
};

[[maybe_unused]] void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

// Whatever state a host hands back that the plug-in takes, it saves back as its own state with
// the same values, which it takes again: never one grown past what a restore reads.
TEST_P(StoredStateTest, AStateTakenSavesBackAsTheSameValuesInThePluginsOwnForm)
{
    PluginProcessor own;
    const OwnState ownState(own);
    // 64 bytes under the document bound leaves room for the blob's own framing.
    const auto text = GetParam().text(ownState, static_cast<int>(QVTextBounds::maximumDocumentBytes) - 64);
    const auto stored = storedState::hostBlobOfText(text);
    // The fixture must pass the admission check itself, or the test would be about a refusal.
    ASSERT_TRUE(QVTextBounds::admitsBinaryXml(stored.getData(), static_cast<int>(stored.getSize())));

    PluginProcessor restored;
    restored.setStateInformation(stored.getData(), static_cast<int>(stored.getSize()));
    expectSameValues(restored, own, "restored");
    EXPECT_EQ(restored.presetPath.toString(), "/presets/User/Lead.preset");

    const auto saved = stateOf(restored);
    // The saved text equals the own state's, so all unknown content is dropped and the size
    // matches exactly.
    EXPECT_EQ(textOf(saved), textOf(ownState.blob));
    EXPECT_EQ(saved.getSize(), ownState.blob.getSize());

    PluginProcessor again;
    again.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    expectSameValues(again, own, "restored again");
    EXPECT_EQ(again.valueTreeState->state["presetName"].toString(), "Lead");
}

INSTANTIATE_TEST_SUITE_P(OtherContent, StoredStateTest, testing::ValuesIn(storedCases),
                         [](const testing::TestParamInfo<StoredCase>& c)
                         { return std::string(c.param.name); });

// The texts the plug-in keeps are taken as long as what it writes of them stays inside what it
// reads back, all of them at that length together included; a text JUCE would write longer is
// refused when the state is read, and the state stays as it was.
TEST_F(HostStateTest, KnownTextsAreTakenAsLongAsTheySaveBackWithinTheBound)
{
    // Each quotation mark is written as "&quot;", six bytes.
    const auto atTheBound = foreignContent::quotes(QVStoredState::maximumTextBytes / 6) +
                            juce::String::repeatedString("a", QVStoredState::maximumTextBytes % 6);
    // Quotes times 6 plus the remaining 'a's equals the bound exactly; with a bound of 1000, for
    // example, that is 166 quotes (996 bytes) and 4 'a's.
    ASSERT_EQ(QVStoredState::writtenBytes(atTheBound), QVStoredState::maximumTextBytes);
    // One more 'a' puts the written form one byte over the bound.
    const auto overTheBound = atTheBound + "a";
    const char* const texts[]{"presetName", "companyName", "pluginName", "version", "presetPath"};

    const auto stateWith = [&](const std::vector<std::pair<const char*, juce::String>>& values)
    {
        juce::String attributes;
        for (const auto& [name, value] : values)
            attributes << " " << name << "='" << value << "'";
        return storedState::hostBlobOfText(declaration + "<Parameters" + attributes +
                                           "><PARAM id=\"drive1\" value=\"0.5\"/></Parameters>");
    };

    std::vector<std::pair<const char*, juce::String>> all;
    for (const auto* name : texts)
        all.emplace_back(name, atTheBound);

    // Any single text over the bound must refuse the whole state, leaving drive1 and the path
    // unchanged.
    for (const auto* name : texts)
    {
        setRaw(processor, "drive1", 0.25f);
        const auto before = rawOf(processor, "drive1");
        processor.presetPath = "/kept.preset";
        const auto over = stateWith({{name, overTheBound}});
        processor.setStateInformation(over.getData(), static_cast<int>(over.getSize()));
        EXPECT_EQ(rawOf(processor, "drive1"), before) << name;
        EXPECT_EQ(processor.presetPath.toString(), "/kept.preset") << name;
    }

    // All five texts at the bound together must be accepted.
    const auto largest = stateWith(all);
    processor.setStateInformation(largest.getData(), static_cast<int>(largest.getSize()));
    EXPECT_NEAR(rawOf(processor, "drive1"), 0.5f, 1e-6f);
    for (const auto* name : texts)
    {
        const auto& state = processor.valueTreeState->state;
        EXPECT_EQ(juce::String(name) == "presetPath" ? processor.presetPath.toString()
                                                     : state[name].toString(),
                  atTheBound)
            << name;
    }

    // Saved with every value at its longest, as a host state and as a preset.
    juce::Random random(5);
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost(random.nextFloat());
    const auto saved = stateOf(processor);
    // The state saved with every text at the bound must still pass the same admission check a
    // restore applies.
    EXPECT_TRUE(QVTextBounds::admitsBinaryXml(saved.getData(), static_cast<int>(saved.getSize())));
    PluginProcessor restored;
    restored.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    expectSameValues(restored, processor, "host state");
    EXPECT_EQ(restored.presetPath.toString(), atTheBound);
    EXPECT_EQ(restored.valueTreeState->state["version"].toString(), atTheBound);

    const auto file = presetFileOfThisTest(processor);
    processor.presetManager->savePresetAs(file);
    // The preset file must stay within the document bound as well.
    EXPECT_LE(file.getSize(), QVTextBounds::maximumDocumentBytes);
    restored.presetManager->loadPreset(file);
    expectSameValues(restored, processor, "preset");
    EXPECT_EQ(restored.valueTreeState->state["companyName"].toString(), atTheBound);
    // Deleting the file keeps the shared preset folder free of this test's file.
    file.deleteFile();
}
