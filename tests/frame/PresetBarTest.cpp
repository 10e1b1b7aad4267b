#include "FrameFixture.h"

#include "QVPresetComparison.h"
#include "QVPresetMenu.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace
{
class PresetBarTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (!HasFatalFailure())
            openEditor();
    }

    QVPresetManager& copy() { return presetLabel().presetManagerCopy; }
    int factoryCount() { return copy().factoryPresets.size(); }
    juce::String factoryPath(int index)
    {
        return QVFactoryPresets::makeFactoryPath(copy().factoryPresets.presetNames[index]);
    }
    juce::String path() { return processor->presetPath.toString(); }

    // The user opens the menu (which rescans the user folder and rereads the favourites)
    // and chooses an item.
    void choose(int id)
    {
        presetLabel().createPresetMenu();
        presetLabel().handleMenuChoice(id);
        settle();
    }
    void click(juce::Button& button)
    {
        button.triggerClick();
        settle();
    }
    void writeFavourites(const juce::StringArray& entries)
    {
        juce::var list;
        for (const auto& entry : entries)
            list.append(entry);
        favouritesFile().replaceWithText(juce::JSON::toString(list));
    }
    juce::StringArray favouritesOnDisk()
    {
        juce::StringArray entries;
        const auto parsed = juce::JSON::parse(favouritesFile());
        if (const auto* list = parsed.getArray())
            for (const auto& entry : *list)
                entries.add(entry.toString());
        return entries;
    }
    bool heartIsOn() { return presetPanel().favouriteButton.getToggleState(); }
    juce::String shownText() { return presetLabel().getText(); }
    bool shownModified() { return presetLabel().getFont() == presetLabel().modifiedFont; }
};

struct MenuEntry
{
    int id;
    juce::String text;
    bool enabled;
};

std::vector<MenuEntry> itemsOf(const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> entries;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        entries.push_back({it.getItem().itemID, it.getItem().text, it.getItem().isEnabled});
    return entries;
}

// What JUCE's own chooser, the one Linux shows without zenity or kdialog, lists for a request:
// its browser and filter made as the chooser makes them, once the folder has been read; the
// names, in order.
std::vector<juce::String> listedBy(const QVFileChooserRequest& request)
{
    const auto selects = [&request](int flag) { return (request.flags & flag) != 0; };
    const juce::WildcardFileFilter filter(
        selects(juce::FileBrowserComponent::canSelectFiles) ? request.filePattern : juce::String(),
        selects(juce::FileBrowserComponent::canSelectDirectories) ? "*" : juce::String(), {});
    juce::FileBrowserComponent browser(request.flags, request.initialFolder, &filter, nullptr);
    auto& list = browser.getDisplayComponent()->directoryContentsList;
    EXPECT_TRUE(dispatchMessagesUntil([&list] { return !list.isStillLoading(); }));

    std::vector<juce::String> names;
    for (int index = 0; index < list.getNumFiles(); ++index)
        names.push_back(list.getFile(index).getFileName());
    std::sort(names.begin(), names.end());
    return names;
}

const juce::PopupMenu* submenuOf(const juce::PopupMenu& menu, const juce::String& title)
{
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().text == title)
            return it.getItem().subMenu.get();
    return nullptr;
}
} // namespace

TEST_F(PresetBarTest, WithNoPresetLoadedTheLabelSaysSo)
{
    EXPECT_EQ(shownText(), "No Preset Loaded");
    EXPECT_TRUE(shownModified());
    EXPECT_EQ(presetLabel().getFont().getTypefacePtr()->getStyle(), "Light Italic");
    EXPECT_FALSE(presetLabel().isSavePresetEnabled());
    EXPECT_FALSE(heartIsOn());
}

TEST_F(PresetBarTest, FactoryPresetIsMarkedOnceAParameterDiffers)
{
    choose(1);
    const auto name = copy().factoryPresets.presetNames[0];
    EXPECT_EQ(path(), factoryPath(0));
    EXPECT_EQ(shownText(), name);
    EXPECT_FALSE(shownModified());
    EXPECT_EQ(presetLabel().modifiedMarker, "");

    const auto mix = processor->valueTreeState->getRawParameterValue("mix1")->load();
    setParameter("mix1", mix > 0.5f ? 0.1f : 0.9f);
    EXPECT_EQ(shownText(), "*" + name);
    EXPECT_TRUE(shownModified());
    // A factory preset is never overwritten.
    EXPECT_FALSE(presetLabel().isSavePresetEnabled());

    setParameter("mix1", mix);
    EXPECT_EQ(shownText(), name);
}

TEST_F(PresetBarTest, UserPresetIsMarkedAndSavedOverOnlyWhenChanged)
{
    const auto file = writeUserPreset("Lead.preset");
    choose(factoryCount() + 1);
    EXPECT_EQ(path(), file.getFullPathName());
    EXPECT_EQ(shownText(), "Lead");
    EXPECT_FALSE(presetLabel().isSavePresetEnabled());

    // The bypass never counts.
    setParameter("bypass", 1.0f);
    EXPECT_EQ(shownText(), "Lead");

    setParameter("drive1", 0.75f);
    EXPECT_EQ(shownText(), "*Lead");
    EXPECT_TRUE(presetLabel().isSavePresetEnabled());
    const auto menu = presetLabel().createPresetMenu();
    const auto items = itemsOf(menu);
    const auto save =
        std::find_if(items.begin(), items.end(), [](const auto& item) { return item.id == -2; });
    ASSERT_NE(save, items.end());
    EXPECT_TRUE(save->enabled);

    presetLabel().handleMenuChoice(QVPresetMenu::saveId);
    settle();
    EXPECT_EQ(shownText(), "Lead");
    EXPECT_TRUE(file.loadFileAsString().contains("id=\"drive1\" value=\"0.75"));
}

// The plug-in keeps only its own parameters of a preset; the preset it compares with is read the
// same way, so what another program put between them shifts no value onto another's place.
TEST_F(PresetBarTest, APresetWithContentOfOtherProgramsShowsUnmodifiedOnceLoaded)
{
    const auto file = writeUserPreset("Foreign.preset");
    const auto text = file.loadFileAsString();
    file.replaceWithText(text.replace("<PARAM id=\"drive1\"", "<Other id=\"drive1\" value=\"9\"/>"
                                                              "<PARAM id=\"unknown1\" value=\"9\"/>"
                                                              "<PARAM id=\"drive1\""));
    choose(factoryCount() + 1);
    EXPECT_EQ(path(), file.getFullPathName());
    EXPECT_EQ(shownText(), "Foreign");
    EXPECT_FALSE(shownModified());
}

// Values count as equal to a thousandth, position by position over the preset's own elements.
TEST(PresetComparison, MatchesToAThousandthByPosition)
{
    const auto tree = [](std::initializer_list<std::pair<const char*, juce::var>> elements)
    {
        juce::ValueTree state("Parameters");
        for (const auto& [id, value] : elements)
        {
            juce::ValueTree element("PARAM");
            element.setProperty("id", id, nullptr);
            if (!value.isVoid())
                element.setProperty("value", value, nullptr);
            state.appendChild(element, nullptr);
        }
        return state;
    };
    struct Case
    {
        const char* label;
        juce::ValueTree preset, state;
        bool matching;
    };
    const std::vector<Case> cases{
        {"0.2504 rounds to 0.25", tree({{"mix1", "0.25"}}), tree({{"mix1", 0.2504}}), true},
        {"0.2506 rounds to 0.251", tree({{"mix1", "0.25"}}), tree({{"mix1", 0.2506}}), false},
        {"bypass ignored", tree({{"bypass", 0.0}}), tree({{"bypass", 1.0}}), true},
        {"by position, not by id", tree({{"a", 1.0}, {"b", 2.0}}), tree({{"b", 1.0}, {"a", 2.0}}), true},
        {"missing value reads 0", tree({{"mix1", {}}}), tree({{"mix1", 0.0}}), true},
        {"missing state element reads 0", tree({{"mix1", 0.0}, {"drive1", 0.5}}), tree({{"mix1", 0.0}}),
         false},
        {"fewer preset elements", tree({{"mix1", 0.5}}), tree({{"mix1", 0.5}, {"drive1", 0.9}}), true},
        {"no preset elements", tree({}), tree({{"mix1", 0.5}}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QVPresetComparison::matches(c.preset, c.state), c.matching) << c.label;
}

// A current preset file that exists but holds no preset (not even XML) is shown as changed,
// like a missing one; it must not be read as a preset.
TEST_F(PresetBarTest, APresetFileThatIsNoPresetShowsAsModified)
{
    const auto notXml = userFolder().getChildFile("Broken.preset");
    userFolder().createDirectory();
    notXml.replaceWithText("this is not a preset");
    const auto otherXml = userFolder().getChildFile("Other.preset");
    otherXml.replaceWithText("<Other/>");

    for (const auto& file : {notXml, otherXml, userFolder().getChildFile("Gone.preset"), userFolder()})
    {
        processor->presetPath = file.getFullPathName();
        copy().presetName = file.getFileNameWithoutExtension();
        presetLabel().updatePresetLabel();
        EXPECT_EQ(shownText(), "*" + file.getFileNameWithoutExtension()) << file.getFullPathName();
        EXPECT_TRUE(shownModified());
        EXPECT_EQ(presetLabel().isSavePresetEnabled(), file.existsAsFile()) << file.getFullPathName();
    }
}

TEST_F(PresetBarTest, MenuHoldsFactoryUserFavouritesAndFileItems)
{
    const auto a = writeUserPreset("a.preset");
    writeUserPreset("B.preset");
    writeUserPreset("Sub/d.preset");
    userFolder().getChildFile("c.txt").replaceWithText("x");
    // A factory preset whose title starts with a number, so that it sorts first.
    const auto& titles = copy().factoryPresets.presetNames;
    const auto numbered = static_cast<int>(
        std::distance(titles.begin(), std::find_if(titles.begin(), titles.end(),
                                                   [](const juce::String& title)
                                                   { return juce::CharacterFunctions::isDigit(title[0]); })));
    ASSERT_LT(numbered, titles.size());
    writeFavourites({"Sub/d.preset", factoryPath(numbered), a.getFullPathName()});

    const auto menu = presetLabel().createPresetMenu();
    const auto items = itemsOf(menu);
    const auto factoryItems = itemsOf(copy().factoryPresets.factoryMenu);
    ASSERT_EQ(items.size(), factoryItems.size() + 7);
    for (size_t index = 0; index < factoryItems.size(); ++index)
        EXPECT_EQ(items[index].text, factoryItems[index].text);

    const auto n = factoryCount();
    const auto* user = submenuOf(menu, "User");
    ASSERT_NE(user, nullptr);
    const auto userItems = itemsOf(*user);
    ASSERT_EQ(userItems.size(), 3u);
    EXPECT_EQ(userItems[0].id, n + 1);
    EXPECT_EQ(userItems[0].text, "a");
    EXPECT_EQ(userItems[1].id, n + 2);
    EXPECT_EQ(userItems[1].text, "B");
    ASSERT_NE(submenuOf(*user, "Sub"), nullptr);
    EXPECT_EQ(itemsOf(*submenuOf(*user, "Sub"))[0].id, n + 3);

    const auto* favourites = submenuOf(menu, "Favourites");
    ASSERT_NE(favourites, nullptr);
    const auto favouriteItems = itemsOf(*favourites);
    ASSERT_EQ(favouriteItems.size(), 3u);
    // In the order the list is read in: sorted by name.
    const std::vector<std::pair<int, juce::String>> expected{{-6, titles[numbered]}, {-5, "a"}, {-4, "d"}};
    for (size_t index = 0; index < expected.size(); ++index)
    {
        EXPECT_EQ(favouriteItems[index].id, expected[index].first);
        EXPECT_EQ(favouriteItems[index].text, expected[index].second);
    }

    const auto tail = std::vector<MenuEntry>(items.end() - 3, items.end());
    EXPECT_EQ(tail[0].id, -1);
    EXPECT_EQ(tail[0].text, "Load Preset From...");
    EXPECT_EQ(tail[1].id, -2);
    EXPECT_EQ(tail[1].text, "Save Preset");
    EXPECT_FALSE(tail[1].enabled);
    EXPECT_EQ(tail[2].id, -3);
    EXPECT_EQ(tail[2].text, "Save Preset As...");

    // Without favourites there is no submenu for them; "User" is there even when empty.
    favouritesFile().replaceWithText("[]");
    for (const auto& file : userFolder().findChildFiles(juce::File::findFilesAndDirectories, false))
        file.deleteRecursively();
    const auto plain = presetLabel().createPresetMenu();
    EXPECT_EQ(submenuOf(plain, "Favourites"), nullptr);
    ASSERT_NE(submenuOf(plain, "User"), nullptr);
    EXPECT_EQ(itemsOf(plain).size(), factoryItems.size() + 5);
}

TEST_F(PresetBarTest, EveryChoiceOfTheMenu)
{
    const auto lead = writeUserPreset("Lead.preset");
    const auto n = factoryCount();

    choose(n);
    EXPECT_EQ(path(), factoryPath(n - 1));
    EXPECT_FALSE(presetLabel().favouritesMode);

    choose(n + 1);
    EXPECT_EQ(path(), lead.getFullPathName());

    // An id beyond the user files loads nothing and says so.
    choose(n + 5);
    EXPECT_EQ(path(), lead.getFullPathName());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Unable to load preset");

    writeFavourites({factoryPath(4)});
    choose(-4);
    EXPECT_EQ(path(), factoryPath(4));
    EXPECT_TRUE(presetLabel().favouritesMode);

    // Dismissed: nothing changes.
    choose(0);
    EXPECT_EQ(path(), factoryPath(4));
    EXPECT_TRUE(presetLabel().favouritesMode);

    // Loading from a file leaves favourites mode even when the chooser is then cancelled.
    choose(QVPresetMenu::loadFromId);
    EXPECT_FALSE(presetLabel().favouritesMode);
    ASSERT_EQ(chooserRequests.size(), 1u);
    const auto& load = chooserRequests[0];
    EXPECT_EQ(load.title, "Please enter the name of the preset to load");
    EXPECT_EQ(load.initialFolder, userFolder());
    EXPECT_EQ(load.filePattern, "*.preset");
    EXPECT_EQ(load.flags, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles);
    load.onResult({});
    EXPECT_EQ(path(), factoryPath(4));
    const auto outside =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("Outside.preset");
    outside.replaceWithText(lead.loadFileAsString());
    load.onResult(outside);
    EXPECT_EQ(path(), outside.getFullPathName());

    choose(QVPresetMenu::saveAsId);
    ASSERT_EQ(chooserRequests.size(), 2u);
    const auto& save = chooserRequests[1];
    EXPECT_EQ(save.title, "Please enter the name of the preset to save");
    EXPECT_EQ(save.initialFolder, userFolder());
    EXPECT_EQ(save.flags, juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                              juce::FileBrowserComponent::warnAboutOverwriting);
    save.onResult({});
    EXPECT_EQ(path(), outside.getFullPathName());
    // A name typed without the extension gets it, so that the menu lists the preset.
    save.onResult(userFolder().getChildFile("My Tone"));
    settle();
    EXPECT_EQ(path(), userFolder().getChildFile("My Tone.preset").getFullPathName());
    EXPECT_TRUE(userFolder().getChildFile("My Tone.preset").existsAsFile());
    EXPECT_EQ(shownText(), "My Tone");
    outside.deleteFile();
}

// The save chooser lists the presets as the load chooser does, so that the user sees which
// names are taken; both list the folders to go into.
TEST_F(PresetBarTest, BothChoosersListThePresetsOfTheFolder)
{
    writeUserPreset("A.preset");
    writeUserPreset("B.preset");
    writeUserPreset("Sub/d.preset");
    userFolder().getChildFile("notes.txt").replaceWithText("not a preset");

    choose(QVPresetMenu::loadFromId);
    choose(QVPresetMenu::saveAsId);
    ASSERT_EQ(chooserRequests.size(), 2u);
    for (const auto& request : chooserRequests)
        EXPECT_EQ(listedBy(request), (std::vector<juce::String>{"A.preset", "B.preset", "Sub"}))
            << request.title;
}

// The chooser asks before it returns a file that exists, but it sees the name as typed: the
// extension added afterwards may name a preset it never asked about.
TEST_F(PresetBarTest, SaveAsOntoAnExistingPresetUnderItsCompletedNameAsksFirst)
{
    struct Case
    {
        const char* label;
        juce::String typed;
        // The answer to the question; none when no question may come.
        std::optional<bool> replace;
        bool replaced;
        // What the label shows afterwards.
        juce::String shown;
    };
    const std::vector<Case> cases{
        {"typed without the extension, cancelled", "Lead", false, false, "*Lead"},
        {"typed without the extension, replaced", "Lead", true, true, "Lead"},
        {"confirmed by the chooser", "Lead.preset", std::nullopt, true, "Lead"},
        {"a new name", "New", std::nullopt, false, "New"},
    };
    for (const auto& c : cases)
    {
        setParameter("drive1", 0.25f);
        const auto lead = writeUserPreset("Lead.preset");
        const auto before = lead.loadFileAsString();
        choose(factoryCount() + 1);
        setParameter("drive1", 0.75f);
        boxes.questions.clear();

        choose(QVPresetMenu::saveAsId);
        chooserRequests.back().onResult(userFolder().getChildFile(c.typed));
        settle();
        if (c.replace.has_value())
        {
            ASSERT_EQ(boxes.questions.size(), 1u) << c.label;
            const auto& question = boxes.questions[0];
            EXPECT_EQ(question.title, "Replace preset");
            EXPECT_EQ(question.message, "The following preset already exists: \"" + lead.getFullPathName() +
                                            "\" - do you want to replace it?");
            EXPECT_EQ(question.confirmText, "Replace");
            EXPECT_EQ(lead.loadFileAsString(), before) << c.label << ": nothing is written before the answer";
            question.answer(*c.replace);
            settle();
        }
        else
        {
            EXPECT_TRUE(boxes.questions.empty()) << c.label;
        }

        EXPECT_EQ(lead.loadFileAsString() != before, c.replaced) << c.label;
        EXPECT_EQ(shownText(), c.shown) << c.label;
        EXPECT_EQ(path(),
                  userFolder().getChildFile(c.shown.trimCharactersAtStart("*") + ".preset").getFullPathName())
            << c.label;
        userFolder().getChildFile("New.preset").deleteFile();
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// The window may close while the question is open: the answer then writes nothing.
TEST_F(PresetBarTest, AnAnswerAfterTheWindowClosedWritesNothing)
{
    const auto lead = writeUserPreset("Lead.preset");
    const auto before = lead.loadFileAsString();
    setParameter("drive1", 0.75f);
    choose(QVPresetMenu::saveAsId);
    chooserRequests.back().onResult(userFolder().getChildFile("Lead"));
    ASSERT_EQ(boxes.questions.size(), 1u);

    closeEditor();
    boxes.questions[0].answer(true);
    settle();
    EXPECT_EQ(lead.loadFileAsString(), before);
    EXPECT_EQ(path(), "");
}

// The menu's favourite ids are resolved when the menu is built: a favourites file changed
// while the menu was open must not make the click load another preset.
TEST_F(PresetBarTest, AFavouriteLoadsTheEntryThatWasClicked)
{
    const auto a = writeUserPreset("A.preset");
    const auto b = writeUserPreset("B.preset");
    writeFavourites({a.getFullPathName(), b.getFullPathName()});
    presetLabel().createPresetMenu(); // shows A (-5) and B (-4)

    // Meanwhile another instance adds a favourite that sorts first.
    writeFavourites({factoryPath(0), a.getFullPathName(), b.getFullPathName()});
    presetLabel().handleMenuChoice(-5);
    settle();
    EXPECT_EQ(path(), a.getFullPathName());
    EXPECT_TRUE(presetLabel().favouritesMode);
}

// A relative favourites entry names a file inside the user preset folder, wherever it is
// shown, loaded or compared, never one below the working directory.
TEST_F(PresetBarTest, RelativeFavouritesResolveInsideTheUserFolder)
{
    const auto d = writeUserPreset("Sub/d.preset");
    writeFavourites({"Sub/d.preset"});
    const auto menu = presetLabel().createPresetMenu();
    EXPECT_EQ(itemsOf(*submenuOf(menu, "Favourites"))[0].text, "d");

    presetLabel().handleMenuChoice(-4);
    settle();
    EXPECT_EQ(path(), d.getFullPathName());
    EXPECT_TRUE(boxes.boxes.empty());
    processor->presetManager->loadFavouritePresets();
    presetPanel().updateFavouriteButton();
    EXPECT_TRUE(heartIsOn());

    // In favourites mode the arrows find the current preset in the list.
    click(presetPanel().arrowDown);
    EXPECT_EQ(path(), d.getFullPathName());
    EXPECT_TRUE(boxes.boxes.empty());

    // The heart takes the relative entry off.
    click(presetPanel().favouriteButton);
    EXPECT_FALSE(heartIsOn());
    EXPECT_TRUE(favouritesOnDisk().isEmpty());
}

TEST_F(PresetBarTest, ArrowsWalkOneRingThroughFactoryAndUserPresets)
{
    const auto a = writeUserPreset("A.preset");
    const auto b = writeUserPreset("B.preset");
    const auto outside =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("Elsewhere.preset");
    outside.replaceWithText(a.loadFileAsString());
    presetLabel().createPresetMenu(); // the copy learns the user files
    const auto last = factoryCount() - 1;

    struct Case
    {
        const char* label;
        std::function<void()> from;
        bool next;
        juce::String expected;
    };
    auto& manager = copy();
    const std::vector<Case> cases{
        {"next from the last factory preset", [&] { manager.loadFactoryPreset(last); }, true,
         a.getFullPathName()},
        {"next from the last user file", [&] { manager.loadPreset(b); }, true, factoryPath(0)},
        {"previous from the first factory preset", [&] { manager.loadFactoryPreset(0); }, false,
         b.getFullPathName()},
        {"previous from the first user file", [&] { manager.loadPreset(a); }, false, factoryPath(last)},
        {"next from a factory preset", [&] { manager.loadFactoryPreset(5); }, true, factoryPath(6)},
        {"previous from a user file", [&] { manager.loadPreset(b); }, false, a.getFullPathName()},
        {"next without a preset", [&] { processor->presetPath = juce::String(); }, true, factoryPath(0)},
        {"previous without a preset", [&] { processor->presetPath = juce::String(); }, false,
         b.getFullPathName()},
        {"next from a file elsewhere", [&] { manager.loadPreset(outside); }, true, a.getFullPathName()},
        {"previous from a file elsewhere", [&] { manager.loadPreset(outside); }, false, b.getFullPathName()},
    };
    for (const auto& c : cases)
    {
        c.from();
        settle();
        click(c.next ? static_cast<juce::Button&>(presetPanel().arrowDown) : presetPanel().arrowUp);
        EXPECT_EQ(path(), c.expected) << c.label;
    }
    outside.deleteFile();

    // Without user files the ring is the factory presets alone.
    a.deleteFile();
    b.deleteFile();
    presetLabel().createPresetMenu();
    manager.loadFactoryPreset(last);
    click(presetPanel().arrowDown);
    EXPECT_EQ(path(), factoryPath(0));
    click(presetPanel().arrowUp);
    EXPECT_EQ(path(), factoryPath(last));
    processor->presetPath = juce::String();
    click(presetPanel().arrowUp);
    EXPECT_EQ(path(), factoryPath(last));
}

TEST_F(PresetBarTest, InFavouritesModeTheArrowsWalkTheFavouritesAndWrap)
{
    const auto x = writeUserPreset("X.preset");
    const auto y = writeUserPreset("Y.preset");
    const auto z = writeUserPreset("Z.preset");
    writeFavourites({x.getFullPathName(), y.getFullPathName(), z.getFullPathName()});
    choose(-5); // Y
    ASSERT_EQ(path(), y.getFullPathName());

    const std::vector<std::pair<bool, juce::File>> steps{{true, z}, {true, x}, {false, z}, {false, y}};
    for (const auto& [next, expected] : steps)
    {
        click(next ? static_cast<juce::Button&>(presetPanel().arrowDown) : presetPanel().arrowUp);
        EXPECT_EQ(path(), expected.getFullPathName());
    }

    // A preset not in the list: the arrows do nothing.
    copy().loadFactoryPreset(3);
    click(presetPanel().arrowDown);
    EXPECT_EQ(path(), factoryPath(3));

    // One favourite: either arrow loads it again.
    writeFavourites({y.getFullPathName()});
    choose(-4);
    setParameter("drive1", 0.6f);
    ASSERT_EQ(shownText(), "*Y");
    click(presetPanel().arrowUp);
    EXPECT_EQ(path(), y.getFullPathName());
    EXPECT_EQ(shownText(), "Y");
}

TEST_F(PresetBarTest, HeartAddsAndRemovesTheCurrentPresetThroughTheProcessorsList)
{
    choose(3);
    EXPECT_FALSE(heartIsOn());
    click(presetPanel().favouriteButton);
    EXPECT_TRUE(heartIsOn());
    EXPECT_EQ(favouritesOnDisk(), juce::StringArray(factoryPath(2)));
    EXPECT_TRUE(processor->presetManager->isFavouritePreset());

    // Another instance's favourite, saved meanwhile, survives this instance's next toggle.
    const auto lead = writeUserPreset("Lead.preset");
    writeFavourites({factoryPath(2), lead.getFullPathName()});
    click(presetPanel().favouriteButton);
    EXPECT_FALSE(heartIsOn());
    EXPECT_EQ(favouritesOnDisk(), juce::StringArray(lead.getFullPathName()));

    // The heart follows the preset the label shows.
    choose(factoryCount() + 1);
    EXPECT_TRUE(heartIsOn());
    choose(2);
    EXPECT_FALSE(heartIsOn());
}

// The heart shows whether the current preset is in the favourites file, also while the
// preset's folder is away (a drive that is not mounted), and keeps it there once whatever the
// clicks; an entry written there several times goes with one click.
TEST_F(PresetBarTest, TheHeartKeepsAnEntryOnceAndShowsWhetherItIsThere)
{
    const auto away = QVProcessor::location.getChildFile("Drive").getChildFile("Away.preset");
    const auto entry = away.getFullPathName();
    const auto copiesOnDisk = [&]
    {
        const auto entries = favouritesOnDisk();
        return std::count(entries.begin(), entries.end(), entry);
    };
    const auto reread = [&]
    {
        processor->presetManager->loadFavouritePresets();
        presetPanel().updateFavouriteButton();
    };

    writeFavourites({entry});
    processor->presetPath = entry;
    reread();
    EXPECT_TRUE(heartIsOn());
    for (int clicks = 1; clicks <= 6; ++clicks)
    {
        click(presetPanel().favouriteButton);
        EXPECT_EQ(heartIsOn(), clicks % 2 == 0) << clicks;
        EXPECT_EQ(copiesOnDisk(), clicks % 2 == 0 ? 1 : 0) << clicks;
    }

    // The folder is back.
    away.getParentDirectory().createDirectory();
    away.replaceWithText(processor->valueTreeState->copyState().toXmlString());
    reread();
    EXPECT_EQ(processor->presetManager->favouritePresets, juce::StringArray(entry));
    EXPECT_TRUE(heartIsOn());

    writeFavourites({entry, entry, entry, entry});
    reread();
    EXPECT_TRUE(heartIsOn());
    click(presetPanel().favouriteButton);
    EXPECT_FALSE(heartIsOn());
    EXPECT_EQ(copiesOnDisk(), 0);
}

// With no preset loaded there is nothing to mark: the click must not add an empty entry.
TEST_F(PresetBarTest, HeartWithNoPresetLoadedIgnoresTheClick)
{
    click(presetPanel().favouriteButton);
    EXPECT_FALSE(heartIsOn());
    EXPECT_FALSE(favouritesFile().exists());
    EXPECT_TRUE(processor->presetManager->favouritePresets.isEmpty());
}

TEST_F(PresetBarTest, TheNameFollowsAStateRestoredOnTheHostsThread)
{
    const auto lead = writeUserPreset("Lead.preset");
    choose(factoryCount() + 1);
    juce::MemoryBlock blob;
    processor->getStateInformation(blob);
    choose(1);
    ASSERT_NE(shownText(), "Lead");

    std::thread host([&]
                     { processor->setStateInformation(blob.getData(), static_cast<int>(blob.getSize())); });
    host.join();
    // What the label shows changes on the message thread only.
    EXPECT_NE(shownText(), "Lead");
    settle();
    EXPECT_EQ(shownText(), "Lead");
    EXPECT_EQ(path(), lead.getFullPathName());
}
