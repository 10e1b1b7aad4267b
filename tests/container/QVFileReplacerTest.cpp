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
