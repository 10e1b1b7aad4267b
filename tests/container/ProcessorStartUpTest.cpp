/*
 * Checks what building a processor does on a first run: the folders it creates, the identity
 * properties of its state, the factory preset list and menu, and favourites left untouched. It
 * also covers the update check against a local server, cancelling that check by destroying the
 * processor, and the layout of a saved preset. The fixture deletes the data folder before each
 * test and clears the update URL variable after it, so each test starts clean. Each test points
 * the check at its own server before building the processor. PlainProcessor supplies only a bypass
 * parameter and two factory texts, to expose the menu the base class builds.
 */
#include "ContainerTestSupport.h"
#include "LoopbackHttpServer.h"
#include "PluginProcessor.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace
{
// Every test starts from a data folder that does not exist yet, and points the update
// check at a server of its own.
class ProcessorStartUpTest : public ::testing::Test
{
protected:
    // Runs before each test body builds its processor, so the tests see the code path that creates
    // the folder.
    ProcessorStartUpTest() { QVProcessor::location.deleteRecursively(false); }
    // Keeps one test's server URL from reaching the next test.
    ~ProcessorStartUpTest() override { unsetenv("VENTREX_UPDATE_URL"); }

    // The last argument 1 overwrites any earlier value. Tests call this before building the
    // processor, so the check goes to this test's server.
    static void checkAt(const LoopbackHttpServer& server)
    {
        setenv("VENTREX_UPDATE_URL", server.url().toString(true).toRawUTF8(), 1);
    }

    // Counts leaf items: a submenu counts as its items, not as one. A single "Factory" entry
    // holding 73 presets counts as 73.
    static int countItems(const juce::PopupMenu& menu)
    {
        int count = 0;
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            count += it.getItem().subMenu != nullptr ? countItems(*it.getItem().subMenu) : 1;
        return count;
    }

    juce::File favouritesFile() const { return QVProcessor::location.getChildFile("FavouritePresets.qv"); }
};

// A plug-in that leaves the factory menu to the processor base.
class PlainProcessor : public QVProcessor
{
public:
    // Called from the derived constructor, where virtual calls reach this class's overrides; from
    // inside the base constructor they would reach the base versions.
    PlainProcessor() : QVProcessor(BusesProperties().withOutput("Output", juce::AudioChannelSet::stereo()))
    {
        initialiseProcessor();
    }

    juce::AudioProcessorValueTreeState::ParameterLayout createParameters() override
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        layout.add(
            std::make_unique<juce::AudioParameterBool>(juce::ParameterID{"bypass", 1}, "Bypass", false));
        return layout;
    }

    // Two minimal preset texts; with no menu override, the base class builds the factory menu from
    // their names.
    juce::StringArray getFactoryPresets() override
    {
        return {"<Parameters presetName=\"First\"/>", "<Parameters presetName=\"Second\"/>"};
    }
};
} // namespace

TEST_F(ProcessorStartUpTest, FirstStartLeavesAWorkingProcessor)
{
    // The server offers 1.0.2 while the state reports version 1.0.1. Once the check ends, the test
    // expects status 2 and the notification setting turned on.
    LoopbackHttpServer server(R"({"linux":"1.0.2"})");
    checkAt(server);
    PluginProcessor processor;

    EXPECT_TRUE(QVProcessor::location.getChildFile("Presets/User").isDirectory());
    EXPECT_FALSE(favouritesFile().exists());
    ASSERT_NE(processor.presetManager, nullptr);
    EXPECT_EQ(processor.presetManager->userPresetMenu.getNumItems(), 0);

    const auto& state = processor.valueTreeState->state;
    // The first four properties must match these names and values, in this order.
    ASSERT_GE(state.getNumProperties(), 4);
    const std::vector<std::pair<juce::String, juce::String>> identity{{"presetName", ""},
                                                                      {"companyName", "Quovane"},
                                                                      {"pluginName", "QVVentrexRack"},
                                                                      {"version", "1.0.1"}};
    for (int index = 0; index < 4; ++index)
    {
        EXPECT_EQ(state.getPropertyName(index).toString(), identity[static_cast<size_t>(index)].first);
        EXPECT_EQ(state[state.getPropertyName(index)].toString(),
                  identity[static_cast<size_t>(index)].second);
    }
    // presetPath holds an empty string, not a void var.
    EXPECT_TRUE(processor.presetPath.getValue().isString());
    EXPECT_EQ(processor.presetPath.toString(), "");

    const auto& factory = processor.presetManager->factoryPresets;
    EXPECT_EQ(factory.size(), 73);
    EXPECT_EQ(factory.presetNames[61], "Glimmox OStrine Start");
    EXPECT_EQ(countItems(factory.factoryMenu), 73);

    // Still 0 right after construction. The result only arrives while messages are dispatched,
    // which is why the test pumps the message loop until the value changes.
    EXPECT_EQ(static_cast<int>(processor.updateStatus.getValue()), 0);
    EXPECT_FALSE(processor.updateStatus.getValue().isVoid());
    dispatchMessagesUntil([&] { return static_cast<int>(processor.updateStatus.getValue()) != 0; });
    EXPECT_EQ(static_cast<int>(processor.updateStatus.getValue()), 2);
    EXPECT_TRUE(processor.appProperties.getCommonSettings(true)->getBoolValue("notification_menu_show"));
}

TEST_F(ProcessorStartUpTest, FactoryFavouritesSurviveAStartUpUntouched)
{
    // Written in the exact layout the saver uses (CRLF, two-space indent), so a byte-for-byte
    // match afterwards shows start-up did not rewrite the file.
    const juce::String favourites{"[\r\n  \"$FACTORY/KRX Default.preset\"\r\n]"};
    QVProcessor::location.createDirectory();
    favouritesFile().replaceWithData(favourites.toRawUTF8(), favourites.getNumBytesAsUTF8());

    LoopbackHttpServer server(R"({"linux":"1.0.1"})");
    checkAt(server);
    PluginProcessor processor;
    processor.presetPath = "$FACTORY/KRX Default.preset";
    EXPECT_TRUE(processor.presetManager->isFavouritePreset());
    EXPECT_EQ(readFile(favouritesFile()), favourites);
}

TEST_F(ProcessorStartUpTest, ClosingWhileTheServerTricklesEndsWithinSecondsAndDeliversNothing)
{
    // 64 KB at 6 ms a byte is about 65536 × 6 ms ≈ 393 s of trickling, far longer than the test
    // allows.
    LoopbackHttpServer server(std::string(64 * 1024, ' '), LoopbackHttpServer::Mode::trickle);
    checkAt(server);
    // status shares the processor's value source, so it can still be read after the processor is
    // destroyed.
    juce::Value status;
    auto processor = std::make_unique<PluginProcessor>();
    status.referTo(processor->updateStatus);
    // The check reads the first bytes of the reply.
    ASSERT_TRUE(dispatchMessagesUntil([&] { return server.bodyBytesSent() > 0; }));

    // Closing cancels the check, which notices it within a second: no waiting for the rest of
    // the reply (7 minutes) or for the check's deadline (10 s after it started). Half the
    // deadline leaves a busy machine seconds on either side.
    const auto start = std::chrono::steady_clock::now();
    // Destroys the processor; the timed span is exactly its destruction.
    processor.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(QVUpdateManager::checkDeadlineMs / 2));
    // After pending messages run, status is still 0: the cancelled check delivered no result.
    dispatchPendingMessages();
    EXPECT_EQ(static_cast<int>(status.getValue()), 0);
}

TEST_F(ProcessorStartUpTest, BaseFactoryMenuListsEveryPresetUnderFactory)
{
    LoopbackHttpServer server(R"({"linux":"1.0.1"})");
    checkAt(server);
    PlainProcessor processor;

    // The base menu holds one top-level "Factory" submenu, with item IDs counting up from 1 in
    // preset order.
    juce::PopupMenu::MenuItemIterator top(processor.presetManager->factoryPresets.factoryMenu);
    ASSERT_TRUE(top.next());
    EXPECT_EQ(top.getItem().text, "Factory");
    ASSERT_NE(top.getItem().subMenu, nullptr);
    EXPECT_FALSE(top.next());

    std::vector<std::pair<int, juce::String>> items;
    for (juce::PopupMenu::MenuItemIterator it(*top.getItem().subMenu); it.next();)
        items.emplace_back(it.getItem().itemID, it.getItem().text);
    EXPECT_EQ(items, (std::vector<std::pair<int, juce::String>>{{1, "First"}, {2, "Second"}}));
}

namespace
{
// One PARAM line of a saved preset: its id, and whether it carries a value attribute.
struct ParamLine
{
    std::string id;
    bool hasValue;
};

// The PARAM elements of a saved preset, in file order.
std::vector<ParamLine> paramLines(const juce::StringArray& lines)
{
    // Matches only lines that start with two spaces and the PARAM tag, so the check depends on the
    // writer's indent. The id is the text between id=" and the next quote.
    std::vector<ParamLine> params;
    for (const auto& line : lines)
        if (line.startsWith("  <PARAM id=\""))
            params.push_back({line.fromFirstOccurrenceOf("id=\"", false, false)
                                  .upToFirstOccurrenceOf("\"", false, false)
                                  .toStdString(),
                              line.contains(" value=\"")});
    return params;
}
} // namespace

TEST_F(ProcessorStartUpTest, PresetsOfTheWholeRackListEveryParameterInIdOrder)
{
    LoopbackHttpServer server(R"({"linux":"1.0.1"})");
    checkAt(server);
    PluginProcessor processor;
    auto& manager = *processor.presetManager;

    std::vector<std::string> ids;
    // Parameters without an ID are skipped; the test expects exactly 61 with an ID.
    for (auto* parameter : processor.getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*>(parameter))
            ids.push_back(withId->paramID.toStdString());
    ASSERT_EQ(ids.size(), 61u);
    // std::string compares bytes, so upper case sorts before lower case. At index 3, 'L' (0x4C)
    // comes before 'l' (0x6C).
    std::sort(ids.begin(), ids.end()); // code point order: "ampLink" before "amplifierDrive1"

    const auto startUp = manager.userPresetFolder.getChildFile("Start-up.preset");
    manager.savePresetAs(startUp);
    const auto text = readFile(startUp);
    juce::StringArray lines;
    lines.addTokens(text, "\n", "");
    // Splitting CRLF text on "\n" leaves a '\r' on each line and an empty last token: 1 + 1 + 2 +
    // 61 + 1 + 1 = 67 lines.
    ASSERT_EQ(lines.size(), 2 + 2 + 61 + 1 + 1)
        << "declaration, empty line, two tag lines, end tag, final line end";
    EXPECT_TRUE(text.endsWith("</Parameters>\r\n"));
    // The number of '\r' characters removed equals the lines minus the empty final token, so every
    // real line ends in CRLF.
    EXPECT_EQ(text.length() - text.removeCharacters("\r").length(), lines.size() - 1)
        << "every line ends in \\r\\n";
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r");
    EXPECT_EQ(lines[2],
              "<Parameters presetName=\"Start-up\" companyName=\"Quovane\" pluginName=\"QVVentrexRack\"\r");
    EXPECT_EQ(lines[3], "            version=\"1.0.1\">\r");

    const auto saved = paramLines(lines);
    ASSERT_EQ(saved.size(), 61u);
    for (size_t index = 0; index < saved.size(); ++index)
    {
        EXPECT_EQ(saved[index].id, ids[index]) << index;
        EXPECT_TRUE(saved[index].hasValue) << saved[index].id;
    }
    // With the code-point sort, bypass falls at index 9.
    EXPECT_EQ(saved[9].id, "bypass");

    // The default presets hold no phase parameters: the state gains their elements at the
    // end, without a value until a phase changes.
    manager.loadFactoryPreset(0);
    const auto afterFactory = manager.userPresetFolder.getChildFile("After factory.preset");
    manager.savePresetAs(afterFactory);
    const auto factoryText = readFile(afterFactory);
    EXPECT_TRUE(factoryText.contains("version=\"1.0.0\""));
    juce::StringArray factoryLines;
    factoryLines.addTokens(factoryText, "\n", "");
    const auto params = paramLines(factoryLines);
    ASSERT_EQ(params.size(), 61u);
    // The four phase IDs sit at indices 57 to 60, the last four of 61 in file order.
    const std::vector<std::string> phases{"phase1", "phase2", "phaseOstrine1", "phaseOstrine2"};
    for (size_t index = 0; index < phases.size(); ++index)
    {
        EXPECT_EQ(params[57 + index].id, phases[index]);
        EXPECT_FALSE(params[57 + index].hasValue) << phases[index];
    }
}
