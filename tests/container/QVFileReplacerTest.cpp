#include "QVFileReplacer.h"
#include "ContainerTestSupport.h"

TEST(QVFileReplacer, ReplacesTheTargetWithExactlyTheTextAndLeavesNoTemporaryFile)
{
    TemporaryDataFolder data;
    const auto target = data.get().getChildFile("target.txt");
    target.replaceWithText("old and longer content");

    for (const auto tempName : {QVFileReplacer::TempName::visible, QVFileReplacer::TempName::hidden})
    {
        const auto text = juce::String::fromUTF8("new\r\n\xc3\xa9");
        EXPECT_TRUE(QVFileReplacer::replaceWithText(target, text, tempName));
        EXPECT_EQ(readFile(target), text);
        EXPECT_EQ(data.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
    }
}

TEST(QVFileReplacer, FailureLeavesTheTargetAsItWas)
{
    TemporaryDataFolder data;
    const auto folderTarget = data.get().getChildFile("folder");
    folderTarget.createDirectory();
    EXPECT_FALSE(QVFileReplacer::replaceWithText(folderTarget, "text"));
    EXPECT_TRUE(folderTarget.isDirectory());

    const auto unreachable = data.get().getChildFile("missing/target.txt");
    EXPECT_FALSE(QVFileReplacer::replaceWithText(unreachable, "text"));
    EXPECT_FALSE(unreachable.exists());
    EXPECT_EQ(data.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}

TEST(QVFileReplacer, TheTemporaryFileIsNoFileOfTheTargetsKind)
{
    // Another instance listing the folder while a preset is saved must not take the
    // half-written file for a preset.
    TemporaryDataFolder data;
    const auto target = data.get().getChildFile("Lead.preset");
    const auto visible = QVFileReplacer::temporaryFileFor(target, QVFileReplacer::TempName::visible);
    const auto hidden = QVFileReplacer::temporaryFileFor(target, QVFileReplacer::TempName::hidden);
    for (const auto& temporary : {visible, hidden})
    {
        EXPECT_EQ(temporary.getParentDirectory(), data.get());
        EXPECT_EQ(temporary.getFileExtension(), ".tmp");
    }
    EXPECT_FALSE(visible.getFileName().startsWithChar('.'));
    EXPECT_TRUE(hidden.getFileName().startsWithChar('.'));
    EXPECT_NE(QVFileReplacer::temporaryFileFor(target, QVFileReplacer::TempName::visible), visible);
}

// A file system takes names up to a limit (255 bytes of UTF-8 on Linux): a target whose name
// fits is written, whatever the marks the temporary name adds to it.
TEST(QVFileReplacer, TheTemporaryNameFitsWhereverTheTargetsNameFits)
{
    TemporaryDataFolder data;
    const auto repeated = [](const char* character, int times)
    { return juce::String::repeatedString(juce::String::fromUTF8(character), times); };
    for (const auto& name : {juce::String("a"), repeated("x", 40) + ".preset", repeated("x", 248) + ".preset",
                             repeated("\xc3\xa9", 124) + ".preset", repeated("\xe4\xb8\xad", 85)})
    {
        const auto target = data.get().getChildFile(name);
        const auto nameBytes = static_cast<int>(name.getNumBytesAsUTF8());
        for (const auto tempName : {QVFileReplacer::TempName::visible, QVFileReplacer::TempName::hidden})
        {
            const auto temporary = QVFileReplacer::temporaryFileFor(target, tempName).getFileName();
            EXPECT_LE(static_cast<int>(temporary.getNumBytesAsUTF8()),
                      std::max(nameBytes, QVFileReplacer::minimumNameBytes))
                << nameBytes;
            EXPECT_TRUE(temporary.endsWith(".tmp")) << temporary;
            EXPECT_TRUE(temporary.contains(name.substring(0, 8))) << "recognisably the target's";

            EXPECT_TRUE(QVFileReplacer::replaceWithText(target, name, tempName)) << nameBytes;
            EXPECT_EQ(readFile(target), name);
        }
        target.deleteFile();
    }
    EXPECT_EQ(data.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
}
