/*
 * Exercises QVPresetManager against a real temporary data folder, with each test building its
 * manager from the fixture's processor tree, shared preset-path Value and folder. Tests then drive
 * the scan, load, save and save-as paths and check four things: the bytes written, the live
 * parameter values, the shared path and name, and the message boxes the recorder caught. Helpers
 * build the exact text the manager writes, XML just inside or past the size and nesting bounds,
 * FIFOs and links, and a flattened view of the popup menu. Scan tests compare file identifiers as
 * well as text, so a file rewritten with equal content still counts as changed.
 */
#include "QVPresetManager.h"
#include "ContainerTestSupport.h"
#include "ForeignContent.h"

#include "QVStoredState.h"
#include "QVTextBounds.h"

#include <filesystem>
#include <functional>
#include <map>

namespace
{
// The XML declaration followed by a blank line, both with CRLF endings, as the manager writes it;
// the name-repair expectations reuse it on their own.
const juce::String header{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"};

// What the manager writes for the test processor's state with every value at its default but
// drive1's.
juce::String expectedPreset(const juce::String& name, const juce::String& version = "1.0.1",
                            const juce::String& drive = "0.0")
{
    // Compared byte for byte, so the attribute order, the line break with twelve spaces before
    // version, and the CRLF endings must all match the manager's output. The parameters come in id
    // order with their defaults: amp1 1.0, bypass 0.0, input 1.0.
    return header + "<Parameters presetName=\"" + name +
           "\" companyName=\"Quovane\" pluginName=\"QVVentrexRack\"\r\n            version=\"" + version +
           "\">\r\n"
           "  <PARAM id=\"amp1\" value=\"1.0\"/>\r\n"
           "  <PARAM id=\"bypass\" value=\"0.0\"/>\r\n"
           "  <PARAM id=\"drive1\" value=\"" +
           drive +
           "\"/>\r\n"
           "  <PARAM id=\"input\" value=\"1.0\"/>\r\n"
           "</Parameters>\r\n";
}

// Elements nested depth deep around the given content, written compactly.
juce::String nested(int depth, const juce::String& content = {})
{
    // For example, nested(2, "x") gives "<a><a>x</a></a>"; depth 30000 is used to go past the
    // parser's nesting bound.
    return juce::String::repeatedString("<a>", depth) + content + juce::String::repeatedString("</a>", depth);
}

// A factory preset text with LF endings, version 1.0.0 and amp1 at 0.0, so a factory load is told
// apart from the defaults (amp1 1.0, version 1.0.1) and from a saved user preset.
juce::String factoryText(const juce::String& title, const juce::String& drive)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<Parameters presetName=\"" + title +
           "\" companyName=\"Quovane\" pluginName=\"QVVentrexRack\"\n            version=\"1.0.0\">\n"
           "  <PARAM id=\"amp1\" value=\"0.0\"/>\n  <PARAM id=\"bypass\" value=\"0.0\"/>\n"
           "  <PARAM id=\"drive1\" value=\"" +
           drive + "\"/>\n  <PARAM id=\"input\" value=\"1.0\"/>\n</Parameters>\n";
}

// A preset just inside the bound of outside text, a third larger once written back: an unknown
// attribute holds 16,000 quotation marks in single quotes, which JUCE writes as "&quot;".
juce::String inflatingPreset(const juce::String& name)
{
    // Single quotes let the double quotes stand unescaped on reading; written back, each becomes
    // the 6-byte "&quot;", adding 5 × 16000 = 80000 bytes.
    const auto start = "<Parameters presetName=\"" + name + "\" note='" +
                       juce::String::repeatedString("\"", 16000) + "' other=\"";
    const auto end = juce::String("\"><PARAM id=\"drive1\" value=\"7.5\"/></Parameters>");
    // Padding with 'x' brings the whole text to 64 bytes under the document bound. With an ASCII
    // name, length() counts bytes, so the subtraction is exact.
    const auto room =
        static_cast<int>(QVTextBounds::maximumDocumentBytes) - 64 - start.length() - end.length();
    return start + juce::String::repeatedString("x", room) + end;
}

// The manager is not made in the constructor, so a test can prepare the user folder before the
// first scan, which runs when the manager is built. Members are built in declaration order: the
// folder, the box recorder, the processor, then the path Value.
class PresetManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<QVPresetManager> makeManager()
    {
        // The manager shares presetPath with the fixture, so tests read the current preset path
        // from the fixture's Value rather than from the manager.
        auto manager = std::make_unique<QVPresetManager>(*processor.tree, presetPath, data.get());
        // Three factory texts: indexes 0 and 1 parse, and index 2 does not. With them set, the
        // user items in the menu are numbered from 4.
        manager->factoryPresets.setPresetTexts(
            {factoryText("Ostrine Default", "0.0"), factoryText("KRX Default", "2.5"), "<broken"});
        return manager;
    }

    // Presets/User below the data folder, which building the manager creates.
    juce::File userFolder() const { return data.get().getChildFile("Presets").getChildFile("User"); }

    // What would block a reader that opens it, or feed it without end.
    juce::File makeFifo(const juce::String& name) const
    {
        const auto file = userFolder().getChildFile(name);
        // Made here too, because some tests call this before any manager has created the folder.
        userFolder().createDirectory();
        makeFifoAt(file);
        return file;
    }

    // Places the link that makeLinkToZeroesAt makes at the given name in the user folder, creating
    // the folder first as makeFifo does.
    juce::File linkToZeroes(const juce::String& name) const
    {
        const auto file = userFolder().getChildFile(name);
        userFolder().createDirectory();
        makeLinkToZeroesAt(file);
        return file;
    }

    juce::File writeUserFile(const juce::String& relativePath, const juce::String& text) const
    {
        // Relative paths may include subfolders, as in "Sub/d.preset"; writeFile creates them.
        return writeFile(userFolder().getChildFile(relativePath), text);
    }

    static juce::File writeFile(const juce::File& file, const juce::String& text)
    {
        // Creates the missing parent folders, so case tables can name files in folders that do not
        // exist yet.
        file.getParentDirectory().createDirectory();
        file.replaceWithData(text.toRawUTF8(), text.getNumBytesAsUTF8()); // line ends as given
        // Returned so a call can stand inline as a case's file.
        return file;
    }

    // What the host's restore leaves: the stored preset path as it is, the name with the state.
    void restoreHostState(const juce::File& presetFile, const juce::String& name)
    {
        // Works from a copy of the live state, so every parameter keeps its current value and only
        // the name changes.
        auto state = processor.tree->copyState();
        state.setProperty("presetName", name, nullptr);
        // The path is set on the shared Value directly, as a restored host state would set it, so
        // the manager never checks whether that file is a preset.
        presetPath = presetFile.getFullPathName();
        QVPresetManager::restoreState(*processor.tree, state);
    }

    TemporaryDataFolder data;
    MessageBoxRecorder boxes;
    TestProcessor processor;
    // Starts empty, which the manager takes as no current user preset, so savePreset does nothing.
    juce::Value presetPath{juce::var(juce::String())};
};

// Flattens the menu into (id, "Folder/name") pairs by recursing into submenus with the folder name
// as prefix. A submenu adds no pair of its own, so an empty folder shows up in getNumItems but
// never here.
std::vector<std::pair<int, juce::String>> flatItems(const juce::PopupMenu& menu,
                                                    const juce::String& prefix = {})
{
    std::vector<std::pair<int, juce::String>> items;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.subMenu != nullptr)
        {
            auto nested = flatItems(*item.subMenu, prefix + item.text + "/");
            items.insert(items.end(), nested.begin(), nested.end());
        }
        else
        {
            items.emplace_back(item.itemID, prefix + item.text);
        }
    }
    return items;
}
} // namespace

TEST_F(PresetManagerTest, FirstStartCreatesTheUserFolderAndNothingElse)
{
    // Building the manager runs its first scan over a folder that does not exist yet.
    const auto manager = makeManager();
    EXPECT_TRUE(userFolder().isDirectory());
    EXPECT_EQ(manager->userPresetMenu.getNumItems(), 0);
    EXPECT_TRUE(manager->userPresetFiles.isEmpty());
    // Nothing is written at start-up besides the user folder, not even an empty favourites file.
    EXPECT_FALSE(data.get().getChildFile("FavouritePresets.qv").exists());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PresetManagerTest, UncreatableUserFolderIsReported)
{
    // A plain file where the Presets folder belongs makes User impossible to create.
    data.get().getChildFile("Presets").replaceWithText("a file where the folder belongs");
    const auto manager = makeManager();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Unable to create preset directory");
    EXPECT_EQ(boxes.boxes[0].message, "Unable to create preset directory in the following location: \"" +
                                          userFolder().getFullPathName() +
                                          "\" - please make sure the specified location is valid.");
    // The failure is reported once and the manager goes on with an empty user menu.
    EXPECT_EQ(manager->userPresetMenu.getNumItems(), 0);
}

TEST_F(PresetManagerTest, MenuIsSortedCaseInsensitivelyWithSubfoldersAndIdsAfterTheFactoryPresets)
{
    const auto manager = makeManager();
    const auto text = expectedPreset("x");
    // Sorting ignores case, so "a" comes before "B". The extension is matched exactly, so x.PRESET
    // and c.txt stay out of the menu.
    writeUserFile("B.preset", text);
    writeUserFile("a.preset", text);
    writeUserFile("c.txt", text);
    writeUserFile("x.PRESET", text);
    writeUserFile("Sub/d.preset", text);
    writeUserFile("Empty/readme", "");

    // Rescans now that the files exist; the scan while building the manager saw an empty folder.
    const int next = manager->refreshPresets(manager->userPresetFolder, manager->userPresetMenu, 0);

    const std::vector<std::pair<int, juce::String>> expected{{4, "a"}, {5, "B"}, {6, "Sub/d"}};
    EXPECT_EQ(flatItems(manager->userPresetMenu), expected);
    EXPECT_EQ(next, 4);
    ASSERT_EQ(manager->userPresetFiles.size(), 3);
    // userPresetFiles follows menu order, so the third entry is the file inside Sub.
    EXPECT_EQ(manager->userPresetFiles[2], userFolder().getChildFile("Sub/d.preset"));
    // Four top-level items: two presets and two submenus, the empty folder included.
    EXPECT_EQ(manager->userPresetMenu.getNumItems(), 4) << "a, B, Empty and Sub";
}

TEST_F(PresetManagerTest, LinkLoopsInTheUserFolderAreScannedOnce)
{
    const auto manager = makeManager();
    writeUserFile("Sub/d.preset", expectedPreset("d"));
    // Both links lead back to the user folder, one by an absolute path and one by ".." from Sub. A
    // scan that followed them without tracking visited folders would list d.preset again and
    // again.
    std::filesystem::create_directory_symlink(
        userFolder().getFullPathName().toStdString(),
        userFolder().getChildFile("Sub/Loop").getFullPathName().toStdString());
    std::filesystem::create_directory_symlink(
        "..", userFolder().getChildFile("Sub/Up").getFullPathName().toStdString());

    manager->refreshPresets(manager->userPresetFolder, manager->userPresetMenu, 0);
    // One entry only: each folder reached twice is scanned once.
    EXPECT_EQ(manager->userPresetFiles.size(), 1);
}

TEST_F(PresetManagerTest, SpecialFilesInTheUserFolderAreNotListed)
{
    makeFifo("x.preset");
    linkToZeroes("y.preset");
    writeUserFile("z.preset", expectedPreset("z"));
    std::filesystem::create_symlink(userFolder().getChildFile("z.preset").getFullPathName().toStdString(),
                                    userFolder().getChildFile("link.preset").getFullPathName().toStdString());

    // This scan runs in the constructor, before setPresetTexts, so the items are numbered from 1.
    // The FIFO and the link to zeroes are left out, while the link to the regular z.preset is
    // listed.
    const auto manager = makeManager(); // the first scan, before the factory presets
    const std::vector<std::pair<int, juce::String>> expected{{1, "link"}, {2, "z"}};
    EXPECT_EQ(flatItems(manager->userPresetMenu), expected);
}

TEST_F(PresetManagerTest, NameRepairRewritesOnlyParameterFilesWhosePresetNameDiffers)
{
    struct Case
    {
        const char* fileName;
        juce::String text;
        bool rewritten;
    };
    // presetName is not the first attribute here, but it already matches the file name "Second",
    // so the file is left alone wherever the attribute sits.
    const juce::String otherFirst{"<Parameters companyName=\"Quovane\" presetName=\"Second\"/>\n"};
    const std::vector<Case> cases{
        {"Lead.preset", "<Parameters presetName=\"Old\" companyName=\"Quovane\"/>", true},
        {"Missing.preset", "<Parameters companyName=\"Quovane\"/>", true},
        {"Second.preset", otherFirst, false},
        {"Same.preset", "<Parameters presetName=\"Same\"/>\n<!-- kept -->", false},
        {"Foreign.preset", "<Other presetName=\"x\"/>", false},
        {"Broken.preset", "not xml", false},
        // Past the nesting bound: neither parsed (which would overflow the stack) nor repaired.
        {"Nested.preset", "<Parameters presetName=\"Old\">" + nested(30000) + "</Parameters>", false},
        // Within the bound, but indenting its elements would make it thirty times larger.
        {"Deep.preset",
         "<Parameters presetName=\"Old\">" + nested(60, juce::String::repeatedString("<b/>", 2000)) +
             "</Parameters>",
         false},
        // Just inside the bound, but written back its quotation marks would take it past.
        {"Quoted.preset", inflatingPreset("Old"), false},
    };
    // The files exist before the manager is built, so its first scan performs the repair.
    for (const auto& c : cases)
        writeUserFile(c.fileName, c.text);

    const auto manager = makeManager();
    for (const auto& c : cases)
    {
        const auto file = userFolder().getChildFile(c.fileName);
        // A file counts as rewritten when its bytes differ in any way; equal content must also
        // keep comments and line endings untouched.
        EXPECT_EQ(readFile(file) != c.text, c.rewritten) << c.fileName;
    }
    // A rewrite keeps the other attributes in their order, uses the manager's header and CRLF
    // ending, and writes the childless element in compact form.
    EXPECT_EQ(readFile(userFolder().getChildFile("Lead.preset")),
              header + "<Parameters presetName=\"Lead\" companyName=\"Quovane\"/>\r\n");
    // A missing presetName is added after the existing attributes.
    EXPECT_EQ(readFile(userFolder().getChildFile("Missing.preset")),
              header + "<Parameters companyName=\"Quovane\" presetName=\"Missing\"/>\r\n");
    // Every file with the preset extension is listed, including the broken, foreign and oversized
    // ones that were not repaired.
    EXPECT_EQ(manager->userPresetFiles.size(), static_cast<int>(cases.size()));

    // A file the scan leaves as it is loads as it did.
    manager->loadPreset(userFolder().getChildFile("Quoted.preset"));
    // Reading Quoted.preset stays within the bound; only writing it back would go past it, so
    // loading must succeed without a box.
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(presetPath.toString(), userFolder().getChildFile("Quoted.preset").getFullPathName());
}

TEST_F(PresetManagerTest, SaveAsAfterStartUpWritesTheFormatAndBecomesCurrent)
{
    const auto manager = makeManager();
    const auto file = userFolder().getChildFile("Lead.preset");
    // Save-as right after start-up writes the default values under the file's name.
    manager->savePresetAs(file);

    EXPECT_EQ(readFile(file), expectedPreset("Lead"));
    EXPECT_EQ(presetPath.toString(), file.getFullPathName());
    EXPECT_EQ(manager->presetName.toString(), "Lead");
    // The name also reaches copies of the state taken for the host.
    EXPECT_EQ(manager->copyStateWithName().getProperty("presetName").toString(), "Lead");
    // Saving rescans the menu, so the new file appears with id 4, after the three factory presets.
    EXPECT_EQ(flatItems(manager->userPresetMenu), (std::vector<std::pair<int, juce::String>>{{4, "Lead"}}));
    EXPECT_TRUE(boxes.boxes.empty());
    // Only the preset remains in the folder, with no temporary file left beside it.
    EXPECT_EQ(userFolder().findChildFiles(juce::File::findFiles, false, "*").size(), 1)
        << "no temporary file left";
}

TEST_F(PresetManagerTest, LoadRestoresValuesAndSaveWritesTheSameBytes)
{
    const auto manager = makeManager();
    processor.setRaw("drive1", 4.0f);
    const auto file = userFolder().getChildFile("Crunch.preset");
    manager->savePresetAs(file);
    const auto saved = readFile(file);
    // The float value 4 is written as "4.0".
    EXPECT_TRUE(saved.contains("<PARAM id=\"drive1\" value=\"4.0\"/>"));

    processor.setRaw("drive1", 9.0f);
    // Loading the factory preset first means the user load has to actually change the values for
    // the checks after it to pass.
    manager->loadFactoryPreset(0);
    manager->loadPreset(file);
    EXPECT_FLOAT_EQ(processor.raw("drive1"), 4.0f);
    EXPECT_EQ(presetPath.toString(), file.getFullPathName());
    EXPECT_EQ(manager->presetName.toString(), "Crunch");

    manager->savePreset();
    // Load followed by save reproduces the same bytes, so one round trip never changes a preset
    // file.
    EXPECT_EQ(readFile(file), saved);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A preset file another program or a later version filled with what the plug-in does not know
// loads its values, and saving it writes the plug-in's own preset of them, which loads again.
TEST_F(PresetManagerTest, PresetsItLoadsSaveBackAsTheSameValuesInItsOwnForm)
{
    const auto manager = makeManager();
    processor.setRaw("drive1", 7.5f);
    processor.setRaw("input", 1.5f);
    processor.setRaw("amp1", 0.0f);
    const auto file = userFolder().getChildFile("Hostile.preset");
    manager->savePresetAs(file);
    const auto own = readFile(file);
    // The text of the plug-in's own preset, which each foreign fill below builds on.
    const auto ownText = foreignContent::OwnText::of(own);
    for (const auto kind : foreignContent::allKinds)
    {
        const auto* label = foreignContent::nameOf(kind);
        writeUserFile(
            "Hostile.preset",
            foreignContent::filled(kind, ownText, static_cast<int>(QVTextBounds::maximumDocumentBytes) - 64));
        // Asserted first so that any failure below concerns the content, not the file size.
        ASSERT_LE(file.getSize(), QVTextBounds::maximumDocumentBytes) << label;
        manager->loadFactoryPreset(0);
        manager->loadPreset(file);
        EXPECT_FLOAT_EQ(processor.raw("drive1"), 7.5f) << label;
        EXPECT_FLOAT_EQ(processor.raw("input"), 1.5f) << label;
        EXPECT_EQ(processor.raw("amp1"), 0.0f) << label;

        manager->savePreset();
        // The save writes the plug-in's own preset, not the foreign text it loaded.
        EXPECT_EQ(readFile(file), own) << label;
        manager->loadFactoryPreset(0);
        manager->loadPreset(file);
        EXPECT_FLOAT_EQ(processor.raw("drive1"), 7.5f) << label;
        EXPECT_TRUE(boxes.boxes.empty()) << label;
    }
}

// A name saves when the file system takes it (255 bytes of UTF-8 on Linux), the temporary file
// beside it included; a longer one is told that it is too long.
TEST_F(PresetManagerTest, NamesThatFitTheFileSystemSaveAndLongerOnesAreToldSo)
{
    const auto manager = makeManager();
    // Counts go in characters: "é" takes 2 bytes in UTF-8 and "中" takes 3.
    const auto repeated = [](const char* character, int times)
    { return juce::String::repeatedString(juce::String::fromUTF8(character), times); };
    struct Case
    {
        juce::String name;
        bool saves;
    };
    // With ".preset", 7 bytes more.
    const std::vector<Case> cases{
        {repeated("x", 239), true},
        {repeated("x", 248), true},
        {repeated("x", 249), false},
        {repeated("\xc3\xa9", 124), true},
        {repeated("\xc3\xa9", 125), false},
        {repeated("\xe4\xb8\xad", 82), true},
        {repeated("\xe4\xb8\xad", 83), false},
    };
    int saved = 0;
    for (const auto& c : cases)
    {
        // Used only to label failures with the full byte count of the name.
        const auto bytes = (c.name + QVPresetManager::extension).getNumBytesAsUTF8();
        const auto file = userFolder().getChildFile(c.name + QVPresetManager::extension);
        const auto pathBefore = presetPath.toString();
        boxes.boxes.clear();
        manager->savePresetAs(file);
        if (c.saves)
        {
            ++saved;
            EXPECT_TRUE(boxes.boxes.empty()) << bytes;
            EXPECT_EQ(presetPath.toString(), file.getFullPathName()) << bytes;
            processor.setRaw("drive1", 3.0f);
            // Overwrites the file just saved, through the same temporary-file path, which also has
            // to fit the name limit.
            manager->savePreset(); // over the file
            processor.setRaw("drive1", 0.0f);
            manager->loadPreset(file);
            EXPECT_FLOAT_EQ(processor.raw("drive1"), 3.0f) << bytes;
            EXPECT_EQ(manager->presetName.toString(), c.name) << bytes;
            EXPECT_TRUE(boxes.boxes.empty()) << bytes;
        }
        else
        {
            ASSERT_EQ(boxes.boxes.size(), 1u) << bytes;
            EXPECT_EQ(boxes.boxes[0].title, "Unable to save preset");
            EXPECT_EQ(boxes.boxes[0].message,
                      "Unable to save the following preset: \"" + file.getFullPathName() +
                          "\" - the name is too long for this location; please choose a shorter one.");
            // A refused name leaves the current path as it was.
            EXPECT_EQ(presetPath.toString(), pathBefore) << bytes;
        }
    }
    // One entry per saved name and no more, so neither saving nor refusing leaves a temporary
    // file.
    EXPECT_EQ(userFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), saved)
        << "no temporary file left";
}

TEST_F(PresetManagerTest, LoadTakesTheFileNameAsPresetName)
{
    const auto manager = makeManager();
    const auto file = writeUserFile("Renamed.preset", "<Parameters presetName=\"Renamed\" version=\"0.9\">"
                                                      "<PARAM id=\"drive1\" value=\"3\"/></Parameters>");
    // Renaming the file while its presetName still says "Renamed" shows which of the two the load
    // uses.
    file.moveFileTo(userFolder().getChildFile("Other.preset"));
    manager->loadPreset(userFolder().getChildFile("Other.preset"));
    // The file name wins over the presetName stored inside, while other attributes such as version
    // come from the file.
    EXPECT_EQ(processor.tree->state.getProperty("presetName").toString(), "Other");
    EXPECT_EQ(processor.tree->state.getProperty("version").toString(), "0.9");
    EXPECT_FLOAT_EQ(processor.raw("drive1"), 3.0f);
}

// Bypass is left at its live value whether the file puts it first, in its usual place, or omits
// it.
TEST_F(PresetManagerTest, LoadKeepsBypassWhereverTheFileHasIt)
{
    struct Case
    {
        const char* label;
        juce::String params;
    };
    const std::vector<Case> cases{
        {"in place, other value", "<PARAM id=\"amp1\" value=\"0.0\"/><PARAM id=\"bypass\" value=\"0.0\"/>"
                                  "<PARAM id=\"drive1\" value=\"7.0\"/>"},
        {"moved first", "<PARAM id=\"bypass\" value=\"0.0\"/><PARAM id=\"amp1\" value=\"0.0\"/>"
                        "<PARAM id=\"drive1\" value=\"7.0\"/>"},
        {"missing, drive1 where bypass lives",
         "<PARAM id=\"amp1\" value=\"0.0\"/><PARAM id=\"drive1\" value=\"7.0\"/>"},
    };
    const auto manager = makeManager();
    for (const auto& c : cases)
    {
        processor.setRaw("bypass", 1.0f);
        processor.setRaw("drive1", 1.0f);
        const auto file =
            writeUserFile("b.preset", "<Parameters presetName=\"b\">" + c.params + "</Parameters>");
        manager->loadPreset(file);
        EXPECT_EQ(processor.raw("bypass"), 1.0f) << c.label;
        EXPECT_FLOAT_EQ(processor.raw("drive1"), 7.0f) << c.label;
        EXPECT_EQ(processor.raw("amp1"), 0.0f) << c.label;
    }
}

TEST_F(PresetManagerTest, NonFiniteValuesInAPresetFallBackToDefaults)
{
    const auto manager = makeManager();
    processor.setRaw("input", 2.0f);
    processor.setRaw("drive1", 4.0f);
    const auto file = writeUserFile("damaged.preset", "<Parameters presetName=\"damaged\">"
                                                      "<PARAM id=\"input\" value=\"nan\"/>"
                                                      "<PARAM id=\"drive1\" value=\"-inf\"/>"
                                                      "<PARAM id=\"amp1\" value=\"0.0\"/></Parameters>");
    manager->loadPreset(file);
    // The non-finite values fall back to the defaults (input 1.0, drive1 0.0), while the finite
    // amp1 value is still taken.
    EXPECT_EQ(processor.raw("input"), 1.0f);
    EXPECT_EQ(processor.raw("drive1"), 0.0f);
    EXPECT_EQ(processor.raw("amp1"), 0.0f);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PresetManagerTest, UnloadableFilesChangeNothingAndAreReported)
{
    const auto manager = makeManager();
    // A known state and path to compare against after each failed load.
    manager->loadFactoryPreset(1);
    const auto before = processor.tree->copyState().toXmlString();

    // Why each was not loaded.
    const juce::String missing{"please make sure the preset file exists on your disk."};
    const juce::String tooLarge{"the file is too large to be a preset."};
    const juce::String notAPreset{"the file is not a preset of this plug-in."};
    const juce::String unreadable{
        "the file could not be read; please make sure you have permission to read it."};
    // A quotation mark in single quotes is written back as "&quot;": a text of these that could
    // not be saved again within the bound.
    const auto unsavableText =
        "'" + juce::String::repeatedString("\"", QVStoredState::maximumTextBytes / 6 + 1) + "'";
    const std::vector<std::pair<juce::File, juce::String>> files{
        {juce::File(), missing},
        {userFolder().getChildFile("missing.preset"), missing},
        {userFolder(), notAPreset},
        {writeUserFile("text.preset", "not xml"), notAPreset},
        {writeUserFile("foreign.preset",
                       "<Settings presetName=\"foreign\"><PARAM id=\"drive1\" value=\"9\"/></Settings>"),
         notAPreset},
        {writeUserFile("lower.preset", "<parameters presetName=\"lower\"/>"), notAPreset},
        {writeUserFile("nested.preset", "<Parameters>" + nested(30000) + "</Parameters>"), notAPreset},
        {writeUserFile("large.preset", "<Parameters presetName=\"" +
                                           juce::String::repeatedString(
                                               "x", static_cast<int>(QVTextBounds::maximumDocumentBytes)) +
                                           "\"/>"),
         tooLarge},
        {writeUserFile("longText.preset", "<Parameters version=" + unsavableText + "/>"), notAPreset},
        {makeFifo("fifo.preset"), notAPreset},
        {linkToZeroes("zeroes.preset"), notAPreset},
        // A regular file whose every read fails, as on a failing disk; for any user, root included.
        {juce::File("/proc/self/mem"), unreadable},
    };
    for (const auto& [file, reason] : files)
    {
        boxes.boxes.clear();
        manager->loadPreset(file);
        ASSERT_EQ(boxes.boxes.size(), 1u) << file.getFullPathName();
        EXPECT_EQ(boxes.boxes[0].title, "Unable to load preset");
        EXPECT_EQ(boxes.boxes[0].message,
                  "Unable to load the following preset: \"" + file.getFullPathName() + "\" - " + reason);
        EXPECT_EQ(processor.tree->copyState().toXmlString(), before) << file.getFullPathName();
        // A failed load also leaves the current preset path as it was.
        EXPECT_EQ(presetPath.toString(), "$FACTORY/KRX Default.preset");
    }
    // The live state still has the parameter type at its root, so no partial replacement took
    // effect.
    EXPECT_TRUE(processor.tree->state.hasType("Parameters"));
}

TEST_F(PresetManagerTest, FactoryLoadSetsPathNameAndValuesButKeepsBypass)
{
    const auto manager = makeManager();
    processor.setRaw("bypass", 1.0f);
    manager->loadFactoryPreset(1);
    // Factory presets get a "$FACTORY/" path made from their title.
    EXPECT_EQ(presetPath.toString(), "$FACTORY/KRX Default.preset");
    EXPECT_EQ(manager->presetName.toString(), "KRX Default");
    EXPECT_FLOAT_EQ(processor.raw("drive1"), 2.5f);
    // Bypass set to 1 survives the factory load.
    EXPECT_EQ(processor.raw("bypass"), 1.0f);

    // A user preset saved now carries the factory preset's version text.
    manager->savePresetAs(userFolder().getChildFile("Mine.preset"));
    // The version comes from the live state, which the factory load set to 1.0.0.
    EXPECT_TRUE(readFile(userFolder().getChildFile("Mine.preset")).contains("version=\"1.0.0\""));
}

TEST_F(PresetManagerTest, FactoryIndexesThatDoNotLoadChangeNothing)
{
    const auto manager = makeManager();
    // Index 2 does not parse; index 3 parses but is no parameter state.
    manager->factoryPresets.presetXmlTexts.add(
        "<Settings presetName=\"Foreign\"><PARAM id=\"drive1\" value=\"9\"/></Settings>");
    manager->loadFactoryPreset(0);
    const auto before = processor.tree->copyState().toXmlString();
    // The indexes cover a negative one, one that does not parse, one with a foreign root, and two
    // past the end.
    for (const int index : {-1, 2, 3, 4, 73})
    {
        manager->loadFactoryPreset(index);
        EXPECT_EQ(processor.tree->copyState().toXmlString(), before) << index;
        EXPECT_EQ(presetPath.toString(), "$FACTORY/Ostrine Default.preset") << index;
    }

    // With no factory texts at all, index 0 is out of range as well.
    manager->factoryPresets = {};
    manager->loadFactoryPreset(0);
    EXPECT_EQ(processor.tree->copyState().toXmlString(), before);
}

TEST_F(PresetManagerTest, SaveAsOverwritesAnExistingFileAndWarnsOutsideTheUserFolder)
{
    const auto manager = makeManager();
    const auto outside = data.get().getChildFile("Elsewhere.preset");
    outside.replaceWithText("old content");

    // An existing file outside the user folder is overwritten with the full preset, and a warning
    // follows.
    manager->savePresetAs(outside);
    EXPECT_EQ(readFile(outside), expectedPreset("Elsewhere"));
    EXPECT_EQ(presetPath.toString(), outside.getFullPathName());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Warning");
    EXPECT_EQ(boxes.boxes[0].message,
              "Custom presets will not be available unless saved in the \"User\" directory: \"" +
                  outside.getFullPathName() + "\"");
}

TEST_F(PresetManagerTest, FailedSaveAsKeepsTheCurrentPresetAndIsReported)
{
    const auto manager = makeManager();
    manager->loadFactoryPreset(1);

    // One target has no parent folder and the other is a folder; both must fail.
    const std::vector<juce::File> targets{userFolder().getChildFile("NoSuchFolder/x.preset"),
                                          userFolder().getChildFile("AFolder.preset")};
    targets[1].createDirectory();
    for (const auto& target : targets)
    {
        boxes.boxes.clear();
        manager->savePresetAs(target);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, "Unable to save preset");
        EXPECT_EQ(boxes.boxes[0].message, "Unable to save the following preset: \"" +
                                              target.getFullPathName() +
                                              "\" - please make sure the specified location is valid.");
        EXPECT_EQ(presetPath.toString(), "$FACTORY/KRX Default.preset");
        EXPECT_EQ(manager->presetName.toString(), "KRX Default");
    }
    // A failed save does not create the missing parent folder.
    EXPECT_FALSE(targets[0].exists());

    boxes.boxes.clear();
    // An empty File is what a cancelled chooser gives: nothing happens and no box appears.
    manager->savePresetAs(juce::File());
    EXPECT_TRUE(boxes.boxes.empty()) << "a cancelled chooser does nothing";
}

TEST_F(PresetManagerTest, SaveWithoutAUserPresetDoesNothingAndAVanishedFileIsReported)
{
    const auto manager = makeManager();
    // An empty path and then a factory path: savePreset quietly does nothing for either.
    manager->savePreset();
    manager->loadFactoryPreset(0);
    manager->savePreset();
    EXPECT_TRUE(boxes.boxes.empty());

    const auto file = userFolder().getChildFile("Gone.preset");
    manager->savePresetAs(file);
    file.deleteFile();
    // The current path names a file that no longer exists. That is reported, and the file is not
    // created again.
    manager->savePreset();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Unable to save preset");
    EXPECT_FALSE(file.exists());
}

// A host state from elsewhere, or one whose files have moved, may name any file of the user's.
TEST_F(PresetManagerTest, SaveLeavesAFileThatIsNoPresetAsItIsAndSaysSo)
{
    struct Case
    {
        const char* label;
        const char* fileName;
        juce::String text;
        juce::String reason;
    };
    const juce::String notOurs{"the file is not a preset of this plug-in."};
    // The second case is a valid preset under another extension, so savePreset also requires the
    // preset extension before it writes.
    const std::vector<Case> cases{
        {"plain text", "notes.txt", "Shopping list\r\nmilk\n", notOurs},
        {"a preset under another extension", "Clean.xml", expectedPreset("Clean"), notOurs},
        {"text under the preset extension", "Clean.preset", "Shopping list\n", notOurs},
        {"XML of another program", "Clean.preset", "<Settings presetName=\"Clean\"/>", notOurs},
        {"too large", "Clean.preset",
         "<Parameters presetName=\"" +
             juce::String::repeatedString("x", static_cast<int>(QVTextBounds::maximumDocumentBytes)) + "\"/>",
         "the file is too large to be a preset."},
    };
    const auto manager = makeManager();
    const auto home = data.get().getChildFile("home");
    for (const auto& c : cases)
    {
        const auto file = writeFile(home.getChildFile(c.fileName), c.text);
        // Points the current preset at the file and names it "Clean", whatever the file is called.
        restoreHostState(file, "Clean");
        processor.setRaw("drive1", 5.0f);
        boxes.boxes.clear();

        EXPECT_FALSE(manager->savePreset()) << c.label;
        EXPECT_EQ(readFile(file), c.text) << c.label;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.label;
        EXPECT_EQ(boxes.boxes[0].title, "Unable to save preset");
        EXPECT_EQ(boxes.boxes[0].message, "Unable to save the following preset: \"" + file.getFullPathName() +
                                              "\" - " + c.reason +
                                              " It was left as it is; please use Save As to save the preset.")
            << c.label;
        EXPECT_EQ(presetPath.toString(), file.getFullPathName()) << c.label;
        EXPECT_EQ(manager->presetName.toString(), "Clean") << c.label;
        // The file is left as it is, with no temporary file beside it.
        EXPECT_EQ(home.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1) << c.label;
        file.deleteFile();
    }
}

TEST_F(PresetManagerTest, SaveWritesOverEveryFileThatLoadsAsAPreset)
{
    struct Case
    {
        const char* label;
        juce::File file;
        juce::String text;
    };
    // The last two cases name no plug-in or a different one. Both still load, so savePreset writes
    // over them.
    const std::vector<Case> cases{
        {"in the user folder", userFolder().getChildFile("Clean.preset"), expectedPreset("Clean")},
        {"elsewhere", data.get().getChildFile("home/Shared.preset"), expectedPreset("Shared")},
        {"naming no plug-in", userFolder().getChildFile("Plain.preset"),
         "<Parameters presetName=\"Plain\"><PARAM id=\"drive1\" value=\"1\"/></Parameters>"},
        {"naming another plug-in", userFolder().getChildFile("Other.preset"),
         expectedPreset("Other").replace("QVVentrexRack", "OtherRack")},
    };
    const auto manager = makeManager();
    for (const auto& c : cases)
    {
        writeFile(c.file, c.text);
        const auto name = c.file.getFileNameWithoutExtension();
        restoreHostState(c.file, name);
        processor.setRaw("drive1", 6.0f);

        EXPECT_TRUE(manager->savePreset()) << c.label;
        // The new text is built from the live state with the plug-in's own identity, not patched
        // into the old file.
        EXPECT_EQ(readFile(c.file), expectedPreset(name, "1.0.1", "6.0")) << c.label;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A loaded preset's identity becomes the live one and goes into every preset saved after it:
// Save must take the files Save As writes then.
TEST_F(PresetManagerTest, SaveWritesOverAPresetSavedAfterOneOfAnotherIdentity)
{
    const auto manager = makeManager();
    // The second identity differs from the plug-in's own only in case.
    for (const juce::String identity : {"OtherRack", "qvventrexrack"})
    {
        const auto loaded =
            writeUserFile("Loaded.preset", expectedPreset("Loaded").replace("QVVentrexRack", identity));
        manager->loadPreset(loaded);
        const auto saved = userFolder().getChildFile("Saved.preset");
        manager->savePresetAs(saved);
        processor.setRaw("drive1", 6.0f);

        EXPECT_TRUE(manager->savePreset()) << identity;
        // Save accepts a file carrying the loaded identity and writes that identity again.
        EXPECT_EQ(readFile(saved), expectedPreset("Saved", "1.0.1", "6.0").replace("QVVentrexRack", identity))
            << identity;
        EXPECT_TRUE(boxes.boxes.empty()) << identity;
        processor.setRaw("drive1", 0.0f);
    }
}

// Every file below a folder that is no link, with what identifies it on its file system (a
// replaced file is a new one) and its text.
std::map<juce::String, std::pair<juce::uint64, juce::String>> filesBelow(const juce::File& folder)
{
    // Maps each path to its file identifier and its text. A replaced file gets a new identifier,
    // so equal maps mean no file was rewritten even when its bytes are the same. Links are
    // skipped, and the recursive iterator does not descend into linked folders by default, so each
    // real file is counted once.
    std::map<juce::String, std::pair<juce::uint64, juce::String>> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(folder.getFullPathName().toStdString()))
        if (entry.is_regular_file() && !entry.is_symlink())
        {
            const juce::File file(juce::String(entry.path().string()));
            files[file.getFullPathName()] = {file.getFileIdentifier(), readFile(file)};
        }
    return files;
}

// The scan runs at start-up, at every opening of the preset menu and after every Save. Files behind
// links (a synced or shared folder, another plug-in's presets) are listed but never written, so a file
// reached under two names is not renamed back and forth at every scan.
TEST_F(PresetManagerTest, ScansWriteNothingThroughALinkAndReplaceNoFileOfAnUnchangedFolder)
{
    const auto elsewhere = data.get().getChildFile("shared");
    // An absolute link in the user folder with the given name, pointing at target.
    const auto link = [this](const juce::File& target, const juce::String& name)
    {
        userFolder().createDirectory();
        std::filesystem::create_symlink(target.getFullPathName().toStdString(),
                                        userFolder().getChildFile(name).getFullPathName().toStdString());
    };
    struct Case
    {
        const char* label;
        std::function<void()> makeFolder;
        int listed;
    };
    const std::vector<Case> cases{
        {"a link to a preset elsewhere",
         [&] {
             link(writeFile(elsewhere.getChildFile("Stored.preset"), expectedPreset("Stored")),
                  "Linked.preset");
         },
         1},
        {"two links to one preset elsewhere",
         [&]
         {
             const auto stored = writeFile(elsewhere.getChildFile("Stored.preset"), expectedPreset("Stored"));
             link(stored, "First.preset");
             link(stored, "Second.preset");
         },
         2},
        {"a preset and a link to it beside it",
         [&] { link(writeUserFile("Plain.preset", expectedPreset("Old")), "Alias.preset"); }, 2},
        {"a linked folder of another plug-in's presets",
         [&]
         {
             writeFile(elsewhere.getChildFile("Other.preset"),
                       expectedPreset("Theirs").replace("QVVentrexRack", "OtherRack"));
             link(elsewhere, "Shared");
         },
         1},
    };
    for (const auto& c : cases)
    {
        // Each case starts from empty folders, and the manager built for it scans them afresh.
        userFolder().deleteRecursively();
        elsewhere.deleteRecursively();
        elsewhere.createDirectory();
        c.makeFolder();
        // Snapshot of the real files behind the links, taken before any scan.
        const auto behindLinks = filesBelow(elsewhere);

        const auto manager = makeManager();
        // The scan at construction leaves everything behind links untouched.
        EXPECT_EQ(filesBelow(elsewhere), behindLinks) << c.label;
        EXPECT_EQ(manager->userPresetFiles.size(), c.listed) << c.label;
        // Later scans change nothing anywhere under the data folder, repaired files included.
        for (int scan = 1; scan <= 3; ++scan)
        {
            const auto before = filesBelow(data.get());
            manager->refreshPresets(manager->userPresetFolder, manager->userPresetMenu, 0);
            EXPECT_EQ(filesBelow(data.get()), before) << c.label << ", scan " << scan;
        }
        // Every listed file is a link, sits in a linked folder, or now carries its own name as
        // presetName.
        for (const auto& file : manager->userPresetFiles)
            EXPECT_TRUE(file.isSymbolicLink() || file.getParentDirectory().isSymbolicLink() ||
                        readFile(file).contains("presetName=\"" + file.getFileNameWithoutExtension() + "\""))
                << c.label << ": " << file.getFullPathName();
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PresetManagerTest, SaveWritesThroughALinkAndKeepsIt)
{
    const auto stored = writeFile(data.get().getChildFile("shared/Linked.preset"), expectedPreset("Linked"));
    userFolder().createDirectory();
    const auto link = userFolder().getChildFile("Linked.preset");
    // A relative link, resolved from the user folder up to shared.
    std::filesystem::create_symlink("../../shared/Linked.preset", link.getFullPathName().toStdString());

    const auto manager = makeManager();
    manager->loadPreset(link);
    processor.setRaw("drive1", 6.0f);

    EXPECT_TRUE(manager->savePreset());
    // The link is still a link after the save, and the text went to the file it leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(link.getFullPathName().toStdString()));
    EXPECT_EQ(readFile(stored), expectedPreset("Linked", "1.0.1", "6.0"));
    // The shared folder keeps only the preset, with no temporary file left there.
    EXPECT_EQ(stored.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PresetManagerTest, CopySharesPathAndNameWithTheOriginal)
{
    const auto manager = makeManager();
    const auto lead = writeUserFile("Lead.preset", expectedPreset("Lead"));
    {
        // The copy shares the original's path and name Values, so changes made through the copy
        // show through the original.
        QVPresetManager copy(*manager);
        copy.loadPreset(lead);
        EXPECT_EQ(manager->presetName.toString(), "Lead");
        EXPECT_EQ(manager->presetPath.toString(), lead.getFullPathName());

        copy.savePresetAs(userFolder().getChildFile("New.preset"));
        EXPECT_EQ(readFile(userFolder().getChildFile("New.preset")), expectedPreset("New"));
        EXPECT_EQ(manager->presetName.toString(), "New");
    }
    // The copy has gone; the original still follows state replacements.
    manager->loadFactoryPreset(0);
    EXPECT_EQ(manager->presetName.toString(), "Ostrine Default");
}

TEST_F(PresetManagerTest, BypassIndexIsFoundInTheLiveState)
{
    const auto manager = makeManager();
    // Index 1 is bypass's place in the live state, after amp1, the order the written presets show.
    EXPECT_EQ(manager->getBypassParam(), 1);
}
