/*
 * Tests the settings setup built on JUCE's ApplicationProperties. QVSettings::createOptions points
 * both common and user settings at one file in a given data folder, setAndSave and saveIfNeeded
 * write that file and report whether the write worked, and reloaded reads it again. Each test gets
 * its own TemporaryDataFolder, so no file carries over from one test to the next. The cases cover
 * two instances sharing the file, damaged or unusual files that must read as empty and then be
 * replaced, a full disk that must leave the old file whole, and output that matches a plain
 * juce::PropertiesFile byte for byte. One test checks how QVUserDataFolder follows
 * XDG_CONFIG_HOME.
 */
#include "QVSettings.h"
#include "ContainerTestSupport.h"
#include "QVTextBounds.h"
#include "QVUserDataFolder.h"

#include <functional>

TEST(QVSettings, OneSettingsFileInTheDataFolder)
{
    TemporaryDataFolder data;
    juce::ApplicationProperties properties;
    // Common and user settings must resolve to the same file, so values are never split across two
    // files.
    properties.setStorageParameters(QVSettings::createOptions(data.get()));
    EXPECT_EQ(properties.getCommonSettings(true)->getFile(),
              data.get().getChildFile("QVVentrexRack.settings"));
    EXPECT_EQ(properties.getUserSettings()->getFile(), data.get().getChildFile("QVVentrexRack.settings"));
}

TEST(QVSettings, InstancesKeepWhatTheOtherSaved)
{
    TemporaryDataFolder data;
    juce::ApplicationProperties first, second;
    first.setStorageParameters(QVSettings::createOptions(data.get()));
    second.setStorageParameters(QVSettings::createOptions(data.get()));
    // The second instance opens its copy before the first one saves, yet its own save must keep
    // sizeRatio, so the reread file holds both keys.
    second.getCommonSettings(true); // opened before the first instance writes

    ASSERT_TRUE(QVSettings::setAndSave(first, "sizeRatio", 0.6));
    ASSERT_TRUE(QVSettings::setAndSave(second, "notification_menu_show", false));

    juce::PropertiesFile reread(data.get().getChildFile("QVVentrexRack.settings"),
                                QVSettings::createOptions(data.get()));
    EXPECT_DOUBLE_EQ(reread.getDoubleValue("sizeRatio"), 0.6);
    EXPECT_TRUE(reread.containsKey("notification_menu_show"));
}

TEST(QVUserDataFolder, FollowsXdgConfigHome)
{
    TemporaryDataFolder data;
    {
        // With an absolute XDG_CONFIG_HOME the folder sits at that path plus Quovane/Ventrex Rack.
        const ScopedEnvironment config{{"XDG_CONFIG_HOME", data.get().getFullPathName().toRawUTF8()}};
        EXPECT_EQ(QVUserDataFolder::get(), data.get().getChildFile("Quovane").getChildFile("Ventrex Rack"));
    }
    // A relative value is not used, and the folder then sits two levels below JUCE's
    // userApplicationDataDirectory.
    const ScopedEnvironment relativeConfig{{"XDG_CONFIG_HOME", "relative/ignored"}};
    EXPECT_EQ(QVUserDataFolder::get().getParentDirectory().getParentDirectory(),
              juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory));
}

namespace
{
juce::File settingsFile(const TemporaryDataFolder& data)
{
    return data.get().getChildFile("QVVentrexRack.settings");
}
} // namespace

TEST(QVSettings, DamagedFilesReadAsDefaultsAndASaveReplacesThem)
{
    struct Case
    {
        const char* name;
        std::function<void(const juce::File&)> make;
    };
    const auto writeText = [](const juce::String& text)
    { return [text](const juce::File& file) { file.replaceWithText(text); }; };
    // Each case leaves a file that reloaded must read as empty: 30000 unclosed nested elements,
    // text longer than QVTextBounds::maximumDocumentBytes, a compressed-form header, a fifo and a
    // link to a device.
    const std::vector<Case> cases{
        {"nested past the bound",
         writeText("<PROPERTIES>" + juce::String::repeatedString("<a>", 30000) + "</PROPERTIES>")},
        {"larger than a settings file can be",
         writeText("<PROPERTIES><VALUE name=\"sizeRatio\" val=\"0.6\"/>" +
                   juce::String::repeatedString(" ", static_cast<int>(QVTextBounds::maximumDocumentBytes)) +
                   "</PROPERTIES>")},
        {"compressed binary form", writeText("CPRP and what would unpack to any size")},
        {"fifo", makeFifoAt},
        {"link to a device", makeLinkToZeroesAt},
    };
    for (const auto& c : cases)
    {
        TemporaryDataFolder data;
        c.make(settingsFile(data));
        juce::ApplicationProperties properties;
        properties.setStorageParameters(QVSettings::createOptions(data.get()));

        // reloaded still returns a settings object, but with none of the damaged file's keys, so
        // callers go on with defaults.
        auto* settings = QVSettings::reloaded(properties);
        ASSERT_NE(settings, nullptr) << c.name;
        EXPECT_FALSE(settings->containsKey("sizeRatio")) << c.name;

        // The save must replace the damaged file with a readable one that holds the new value.
        EXPECT_TRUE(QVSettings::setAndSave(properties, "sizeRatio", 0.5)) << c.name;
        juce::PropertiesFile reread(settingsFile(data), QVSettings::createOptions(data.get()));
        EXPECT_DOUBLE_EQ(reread.getDoubleValue("sizeRatio"), 0.5) << c.name;
    }
}

TEST(QVSettings, SoundFilesAreRead)
{
    TemporaryDataFolder data;
    settingsFile(data).replaceWithText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES><VALUE "
                                       "name=\"sizeRatio\" val=\"0.6\"/></PROPERTIES>");
    juce::ApplicationProperties properties;
    properties.setStorageParameters(QVSettings::createOptions(data.get()));
    EXPECT_DOUBLE_EQ(QVSettings::reloaded(properties)->getDoubleValue("sizeRatio"), 0.6);
    // Reading a sound file leaves it in place.
    EXPECT_TRUE(settingsFile(data).existsAsFile());
}

TEST(QVSettings, AFullDiskLeavesTheFileWholeAndTheWriteIsReported)
{
    TemporaryDataFolder data;
    {
        juce::ApplicationProperties properties;
        properties.setStorageParameters(QVSettings::createOptions(data.get()));
        // Two hundred keys make the file larger than 4096 bytes, so the limit set below blocks any
        // write of the whole file.
        for (int key = 0; key < 200; ++key)
            ASSERT_TRUE(QVSettings::setAndSave(properties, "key" + juce::String(key), key));
    }
    const auto before = readFile(settingsFile(data));
    ASSERT_GT(before.getNumBytesAsUTF8(), 4096u);

    juce::ApplicationProperties properties;
    properties.setStorageParameters(QVSettings::createOptions(data.get()));
    {
        // For this scope, ScopedFileSizeLimit caps written files at 4096 bytes and so acts as a
        // full disk.
        const ScopedFileSizeLimit fullDisk(4096);
        // The first use of JUCE's settings used to write the whole file back at once.
        EXPECT_TRUE(properties.getCommonSettings(true)->containsKey("key199"));
        // Both the first write and the retry must report failure.
        EXPECT_FALSE(QVSettings::setAndSave(properties, "sizeRatio", 0.7));
        EXPECT_FALSE(QVSettings::saveIfNeeded(properties));
    }
    // The old file stays the same byte for byte.
    EXPECT_EQ(readFile(settingsFile(data)), before);
    EXPECT_EQ(data.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1)
        << "no temporary file left";

    // Once there is room again the change kept in memory is written.
    EXPECT_TRUE(QVSettings::saveIfNeeded(properties));
    // The reread must hold both the new value and the keys saved before the disk filled.
    juce::PropertiesFile reread(settingsFile(data), QVSettings::createOptions(data.get()));
    EXPECT_DOUBLE_EQ(reread.getDoubleValue("sizeRatio"), 0.7);
    EXPECT_EQ(reread.getIntValue("key199"), 199);
}

TEST(QVSettings, WrittenInJucesOwnLayout)
{
    TemporaryDataFolder data;
    juce::ApplicationProperties properties;
    properties.setStorageParameters(QVSettings::createOptions(data.get()));
    // A value set on the settings object without a save must still be written by the setAndSave
    // that follows.
    QVSettings::reloaded(properties)->setValue("notification_menu_show", true);
    ASSERT_TRUE(QVSettings::setAndSave(properties, "nested", "<a><b x=\"1\"/></a>"));

    // doNotSave is cleared so that the plain PropertiesFile may write juce.settings with otherwise
    // the same options.
    auto options = QVSettings::createOptions(data.get());
    options.doNotSave = false;
    const auto juceFile = data.get().getChildFile("juce.settings");
    juce::PropertiesFile written(juceFile, options);
    written.setValue("notification_menu_show", true);
    written.setValue("nested", "<a><b x=\"1\"/></a>");
    ASSERT_TRUE(written.save());
    // The two files must match byte for byte, which shows QVSettings writes the same layout JUCE
    // does.
    EXPECT_EQ(readFile(settingsFile(data)), readFile(juceFile));
}
