/*
 * Tests the favourites of QVPresetManager against a temporary data folder. It covers loading and
 * sorting the file, which entries are dropped and when the file is rewritten, and entries kept
 * while their folder is away. It also checks the saved layout, reporting of a failed save, and two
 * managers sharing one file. The fixture makes two user presets, one in a subfolder. Each manager
 * gets one factory text and loads the favourites file at once. The presetPath Value is the current
 * preset that setCurrentPresetFavourite and isFavouritePreset read. MessageBoxRecorder captures
 * boxes so failures can be checked.
 */
#include "ContainerTestSupport.h"
#include "QVPresetManager.h"

namespace
{
class FavouritesTest : public ::testing::Test
{
protected:
    // The preset names start with numbers, so natural order, "2 Rhythm" before "10 Lead", differs
    // from plain string order.
    FavouritesTest()
    {
        userFolder().createDirectory();
        lead = userFolder().getChildFile("10 Lead.preset");
        rhythm = userFolder().getChildFile("Sub/2 Rhythm.preset");
        for (const auto& file : {lead, rhythm})
        {
            file.getParentDirectory().createDirectory();
            file.replaceWithText("<Parameters presetName=\"" + file.getFileNameWithoutExtension() + "\"/>");
        }
    }

    std::unique_ptr<QVPresetManager> makeManager(juce::Value& path)
    {
        // The factory text is set before loadFavouritePresets, so "$FACTORY/KRX Default.preset"
        // entries are known while loading; reversing the two calls would change which entries
        // count as unknown.
        auto manager = std::make_unique<QVPresetManager>(*processor.tree, path, data.get());
        manager->factoryPresets.setPresetTexts({"<Parameters presetName=\"KRX Default\"/>"});
        manager->loadFavouritePresets();
        return manager;
    }
    // Uses the fixture's presetPath; the other overload lets a second manager follow its own
    // current preset.
    std::unique_ptr<QVPresetManager> makeManager() { return makeManager(presetPath); }

    juce::File userFolder() const { return data.get().getChildFile("Presets").getChildFile("User"); }
    juce::File favouritesFile() const { return data.get().getChildFile("FavouritePresets.qv"); }
    // Adds quotes without escaping; the paths used here contain no quote characters.
    static juce::String quoted(const juce::String& text) { return "\"" + text + "\""; }

    TemporaryDataFolder data;
    MessageBoxRecorder boxes;
    TestProcessor processor;
    juce::Value presetPath{juce::var(juce::String())};
    juce::File lead, rhythm;
};
} // namespace

TEST_F(FavouritesTest, MissingFileLeavesTheListAndCreatesNothing)
{
    // A missing file leaves the earlier list as it was, unlike a special file, which empties it.
    const auto manager = makeManager();
    manager->favouritePresets.add("kept");
    manager->loadFavouritePresets();
    EXPECT_EQ(manager->favouritePresets, juce::StringArray({"kept"}));
    EXPECT_FALSE(favouritesFile().exists());
}

TEST_F(FavouritesTest, LoadingKeepsValidEntriesSortedAndRewritesOnlyWhenSomethingWasDropped)
{
    struct Case
    {
        const char* label;
        juce::String content;
        juce::StringArray expected;
        bool rewritten;
    };
    // Each case overwrites the file and builds a fresh manager. rewritten is true when the file
    // text no longer equals what was written. Unreadable, non-array, number and nested content
    // give an empty or filtered list but no rewrite. Only dropping a known-missing entry rewrites
    // the file: an unknown factory name, a deleted file in a present user folder, or an empty
    // string.
    const auto leadPath = lead.getFullPathName();
    const auto rhythmPath = rhythm.getFullPathName();
    const std::vector<Case> cases{
        {"factory entries", "[\"$FACTORY/KRX Default.preset\"]", {"$FACTORY/KRX Default.preset"}, false},
        {"natural order",
         "[" + quoted(leadPath) + "," + quoted(rhythmPath) + "]",
         {rhythmPath, leadPath},
         false},
        {"number ignored", "[1, " + quoted(leadPath) + "]", {leadPath}, false},
        {"duplicates stay",
         "[" + quoted(leadPath) + "," + quoted(leadPath) + "]",
         {leadPath, leadPath},
         false},
        {"relative entry", "[\"Sub/2 Rhythm.preset\"]", {"Sub/2 Rhythm.preset"}, false},
        {"not an array", "{\"a\": 1}", {}, false},
        {"not json", "garbage", {}, false},
        // Past the nesting bound: never parsed, which would overflow the stack.
        {"nested past the bound", juce::String::repeatedString("[", 100000), {}, false},
        // A drive or share that is away: its presets may come back.
        {"folder away kept in the file only",
         "[" + quoted(leadPath) + ",\"/nowhere/x.preset\"]",
         {leadPath},
         false},
        {"deleted and unknown dropped",
         "[\"$FACTORY/Gone.preset\"," + quoted(leadPath) + "," +
             quoted(userFolder().getChildFile("Gone.preset").getFullPathName()) + ",\"\"]",
         {leadPath},
         true},
    };
    for (const auto& c : cases)
    {
        favouritesFile().replaceWithText(c.content);
        const auto manager = makeManager();
        EXPECT_EQ(manager->favouritePresets, c.expected) << c.label;
        EXPECT_EQ(readFile(favouritesFile()) != c.content, c.rewritten) << c.label;
    }
    // The last case's rewrite leaves only lead, in CRLF layout with a two-space indent.
    EXPECT_EQ(readFile(favouritesFile()), "[\r\n  " + quoted(leadPath) + "\r\n]");
}

// Favourites in a folder that is not there (an unmounted drive) stay in the file through
// every save, shown again once the folder is back; once the folder is there with its other
// presets, a preset missing from it is dropped.
TEST_F(FavouritesTest, FavouritesInAFolderThatIsAwayAreKeptUntilItIsBack)
{
    // Drive does not exist yet, so Away.preset's folder is absent, while Deleted.preset's folder
    // is the present user folder.
    const auto drive = data.get().getChildFile("Drive");
    const auto away = drive.getChildFile("Presets/Away.preset");
    const auto deleted = userFolder().getChildFile("Deleted.preset");
    favouritesFile().replaceWithText("[" + quoted(lead.getFullPathName()) + "," +
                                     quoted(away.getFullPathName()) + "," +
                                     quoted(deleted.getFullPathName()) + "]");
    // Looks for the quoted path in the file text, so it matches whole entries only.
    const auto fileHolds = [this](const juce::String& path)
    { return readFile(favouritesFile()).contains(quoted(path)); };

    const auto manager = makeManager();
    // The list hides the away entry but the file keeps it; the deleted entry goes from both.
    EXPECT_EQ(manager->favouritePresets, juce::StringArray(lead.getFullPathName()));
    EXPECT_FALSE(fileHolds(deleted.getFullPathName()));
    EXPECT_TRUE(fileHolds(away.getFullPathName()));

    // A copy, as the preset label keeps, and the heart's own save keep it too.
    QVPresetManager copy(*manager);
    // Saves from the copy and then from the original both leave the away entry in the file, though
    // neither list shows it.
    presetPath = rhythm.getFullPathName();
    copy.setCurrentPresetFavourite(true);
    EXPECT_EQ(copy.favouritePresets, juce::StringArray(lead.getFullPathName(), rhythm.getFullPathName()));
    EXPECT_TRUE(fileHolds(away.getFullPathName()));
    manager->setCurrentPresetFavourite(false);
    EXPECT_FALSE(fileHolds(rhythm.getFullPathName()));
    EXPECT_TRUE(fileHolds(away.getFullPathName()));

    away.getParentDirectory().createDirectory();
    away.replaceWithText("<Parameters presetName=\"Away\"/>");
    // Other.preset keeps the folder non-empty after Away.preset is deleted below, so the folder
    // still counts as present and the missing entry is dropped. An empty folder would be treated
    // like an empty mount point and kept.
    away.getSiblingFile("Other.preset").replaceWithText("<Parameters presetName=\"Other\"/>");
    manager->loadFavouritePresets();
    EXPECT_EQ(manager->favouritePresets, juce::StringArray(lead.getFullPathName(), away.getFullPathName()));

    away.deleteFile();
    manager->loadFavouritePresets();
    EXPECT_EQ(manager->favouritePresets, juce::StringArray(lead.getFullPathName()));
    EXPECT_FALSE(fileHolds(away.getFullPathName()));
}

// However the user preset folder is away (moved, so that the manager makes it afresh and
// empty, or left as an empty mount point while its drive is away), its favourites stay in the
// file, through the heart's saves too, and are listed again once it is back.
TEST_F(FavouritesTest, FavouritesOfTheUserFolderSurviveWhileItIsAway)
{
    struct Case
    {
        const char* label;
        juce::File movedAway;
        bool emptyFolderLeft;
    };
    // Moves either the user folder or the Presets folder above it to Elsewhere, or moves it and
    // leaves an empty directory in its place.
    const std::vector<Case> cases{
        {"user folder moved away", userFolder(), false},
        {"presets folder moved away", userFolder().getParentDirectory(), false},
        {"empty mount point", userFolder(), true},
    };
    const auto factoryEntry = "$FACTORY/KRX Default.preset";
    const auto saved = "[" + quoted(lead.getFullPathName()) + "," + quoted(rhythm.getFullPathName()) + "]";
    const auto elsewhere = data.get().getChildFile("Elsewhere");
    for (const auto& c : cases)
    {
        favouritesFile().replaceWithText(saved);
        ASSERT_TRUE(c.movedAway.moveFileTo(elsewhere)) << c.label;
        if (c.emptyFolderLeft)
            c.movedAway.createDirectory();
        {
            // Scoped so the manager is destroyed before the folder is restored. The manager
            // recreates the user folder, lists nothing, and leaves the file unchanged.
            const auto manager = makeManager();
            EXPECT_TRUE(userFolder().isDirectory()) << c.label;
            EXPECT_TRUE(manager->favouritePresets.isEmpty()) << c.label;
            EXPECT_EQ(readFile(favouritesFile()), saved) << c.label;

            // A save made while the folder is away must still keep lead and rhythm in the file.
            presetPath = factoryEntry;
            manager->setCurrentPresetFavourite(true);
        }

        // Removes the folder the manager made, so the original can move back to the same path.
        ASSERT_TRUE(c.movedAway.deleteRecursively()) << c.label;
        ASSERT_TRUE(elsewhere.moveFileTo(c.movedAway)) << c.label;
        const auto manager = makeManager();
        // Sorted by name naturally: "2 Rhythm", "10 Lead", then "KRX Default", since digits sort
        // before letters.
        EXPECT_EQ(manager->favouritePresets,
                  juce::StringArray(rhythm.getFullPathName(), lead.getFullPathName(), factoryEntry))
            << c.label;
    }
}

TEST_F(FavouritesTest, SpecialFilesHoldNoFavourites)
{
    // A FIFO, and a link to an endless zero source. Loading either leaves the list empty, and the
    // earlier entry does not survive.
    for (const auto make : {makeFifoAt, makeLinkToZeroesAt})
    {
        favouritesFile().deleteFile();
        make(favouritesFile());
        const auto manager = makeManager();
        manager->favouritePresets.add("kept before");
        manager->loadFavouritePresets();
        EXPECT_TRUE(manager->favouritePresets.isEmpty());
    }
}

TEST_F(FavouritesTest, LongListsLoadSortedWithEveryEntry)
{
    juce::StringArray written;
    juce::Random random(7);
    const juce::StringArray paths{"$FACTORY/KRX Default.preset", lead.getFullPathName(),
                                  rhythm.getFullPathName(), "Sub/2 Rhythm.preset"};
    // A fixed seed of 7 makes the 3000 draws from four paths repeatable; duplicates are common and
    // must all survive.
    for (int entry = 0; entry < 3000; ++entry)
        written.add(paths[random.nextInt(paths.size())]);
    const auto manager = makeManager();
    manager->favouritePresets = written;
    manager->saveFavouritePresets();

    manager->loadFavouritePresets();
    auto loaded = manager->favouritePresets;
    ASSERT_EQ(loaded.size(), written.size());
    for (int index = 1; index < loaded.size(); ++index)
        ASSERT_LE(QVPresetManager::FavouritePresetsSorter::compareElements(loaded[index - 1], loaded[index]),
                  0)
            << index;
    loaded.sort(false);
    written.sort(false);
    EXPECT_EQ(loaded, written);
}

TEST_F(FavouritesTest, SavedLayoutForNoneOneAndTwoEntries)
{
    const auto manager = makeManager();
    // An empty list is saved as "[]" with no line breaks.
    manager->saveFavouritePresets();
    EXPECT_EQ(readFile(favouritesFile()), "[]");

    // The quotes in the second path must come out escaped as \" in the JSON.
    manager->favouritePresets = {"$FACTORY/KRX Default.preset", "/a \"b\".preset"};
    manager->saveFavouritePresets();
    EXPECT_EQ(readFile(favouritesFile()),
              "[\r\n  \"$FACTORY/KRX Default.preset\",\r\n  \"/a \\\"b\\\".preset\"\r\n]");
    // Counts files only, not the Presets directory, and not recursively, so 1 means just the
    // favourites file.
    EXPECT_EQ(data.get().getNumberOfChildFiles(juce::File::findFiles, "*"), 1) << "no temporary file left";
}

TEST_F(FavouritesTest, SorterComparesNamesNaturallyThenWholePaths)
{
    using Sorter = QVPresetManager::FavouritePresetsSorter;
    // The name decides first: "2 Lead" comes before "10 Lead" although its folder "/x" sorts after
    // "/a".
    EXPECT_LT(Sorter::compareElements("/x/2 Lead.preset", "/a/10 Lead.preset"), 0);
    // Names compare case-insensitively: "alpha" comes before "Beta".
    EXPECT_LT(Sorter::compareElements("/z/alpha.preset", "/a/Beta.preset"), 0);
    // Equal names fall back to the whole path.
    EXPECT_LT(Sorter::compareElements("/a/Same.preset", "/b/Same.preset"), 0);
    EXPECT_EQ(Sorter::compareElements("$FACTORY/A.preset", "$FACTORY/A.preset"), 0);
}

TEST_F(FavouritesTest, MembershipUsesTheFactoryPathOrTheFullFilePath)
{
    const auto manager = makeManager();
    // A relative entry resolves against the user preset folder, so the same relative path under
    // the working directory is no match, and an empty path never is.
    manager->favouritePresets = {"$FACTORY/KRX Default.preset", lead.getFullPathName(),
                                 "Sub/2 Rhythm.preset"};
    // A relative entry names a file inside the user preset folder, as the loader reads it.
    const std::vector<std::pair<juce::String, bool>> cases{
        {"$FACTORY/KRX Default.preset", true},
        {lead.getFullPathName(), true},
        {rhythm.getFullPathName(), true},
        {juce::File::getCurrentWorkingDirectory().getChildFile("Sub/2 Rhythm.preset").getFullPathName(),
         false},
        {"", false},
    };
    for (const auto& [path, favourite] : cases)
    {
        presetPath = path;
        EXPECT_EQ(manager->isFavouritePreset(), favourite) << path;
    }
}

TEST_F(FavouritesTest, FavouritesSurviveARestart)
{
    {
        // Scoped so this manager is gone before the second reads the file.
        const auto manager = makeManager();
        presetPath = "$FACTORY/KRX Default.preset";
        manager->setCurrentPresetFavourite(true);
        presetPath = lead.getFullPathName();
        manager->setCurrentPresetFavourite(true);
    }
    const auto restarted = makeManager();
    // Sorted by name: "10 Lead" before "KRX Default".
    EXPECT_EQ(restarted->favouritePresets,
              juce::StringArray(lead.getFullPathName(), "$FACTORY/KRX Default.preset"));
    presetPath = lead.getFullPathName();
    EXPECT_TRUE(restarted->isFavouritePreset());
}

TEST_F(FavouritesTest, AFailedSaveOfTheHeartIsReportedAndLeavesTheFile)
{
    const auto manager = makeManager();
    presetPath = "$FACTORY/KRX Default.preset";
    manager->setCurrentPresetFavourite(true);
    const auto before = readFile(favouritesFile());

    presetPath = lead.getFullPathName();
    {
        // A file size limit of 0 makes the write fail. The file keeps its earlier content, and
        // exactly one box reports the failure.
        const ScopedFileSizeLimit fullDisk(0);
        manager->setCurrentPresetFavourite(true);
    }
    EXPECT_EQ(readFile(favouritesFile()), before);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Unable to save favourites");
    EXPECT_EQ(boxes.boxes[0].message, "Unable to save the favourites in the following location: \"" +
                                          favouritesFile().getFullPathName() +
                                          "\" - please make sure the specified location is valid.");
}

TEST_F(FavouritesTest, TwoInstancesDoNotEraseEachOthersFavourites)
{
    juce::Value otherPath{juce::var(juce::String())};
    // Both managers share one favourites file but follow separate current presets.
    const auto first = makeManager();
    const auto second = makeManager(otherPath);

    presetPath = lead.getFullPathName();
    first->setCurrentPresetFavourite(true);
    otherPath = rhythm.getFullPathName();
    second->setCurrentPresetFavourite(true);
    // The second manager's list also holds lead, which only the first manager saved.
    EXPECT_EQ(second->favouritePresets, juce::StringArray(lead.getFullPathName(), rhythm.getFullPathName()));

    first->setCurrentPresetFavourite(false);
    first->loadFavouritePresets();
    // After the first manager removes lead and reloads, rhythm is still there: the first manager's
    // save kept the second's entry.
    EXPECT_EQ(first->favouritePresets, juce::StringArray({rhythm.getFullPathName()}));
}
