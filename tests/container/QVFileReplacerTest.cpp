#include "QVFileReplacer.h"
#include "ContainerTestSupport.h"

#include "QVLinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

namespace
{
namespace fs = std::filesystem;

// A file kept elsewhere (a synced or shared folder) through links: "home" holds the links,
// "shared" (with a folder "deep" inside) the file, whose content is "old".
class LinkedFolders
{
public:
    // A link at a path inside the data folder; a target starting with "@/" is the absolute
    // path of that place inside the data folder, any other is stored as it is.
    struct Link
    {
        std::string at, to;
    };

    LinkedFolders()
    {
        home.createDirectory();
        shared.getChildFile("deep").createDirectory();
        real.replaceWithText("old");
    }

    juce::File at(const std::string& relativePath) const { return data.get().getChildFile(relativePath); }

    // Every entry below the data folder.
    juce::StringArray entries() const
    {
        juce::StringArray paths;
        for (const auto& entry : data.get().findChildFiles(juce::File::findFilesAndDirectories, true))
            paths.add(entry.getFullPathName());
        paths.sort(false);
        return paths;
    }

    void make(const std::vector<Link>& links) const
    {
        for (const auto& link : links)
            fs::create_symlink(contentOf(link), pathOf(at(link.at)));
    }

    // Every link is still the link it was, and no temporary file is left anywhere.
    void expectKept(const std::vector<Link>& links, const std::string& label) const
    {
        for (const auto& link : links)
        {
            const auto path = pathOf(at(link.at));
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(path))) << label << ": " << link.at;
            EXPECT_EQ(fs::read_symlink(path).string(), contentOf(link)) << label << ": " << link.at;
        }
        EXPECT_TRUE(data.get().findChildFiles(juce::File::findFiles, true, "*.tmp").isEmpty()) << label;
    }

    TemporaryDataFolder data;
    const juce::File home = at("home");
    const juce::File shared = at("shared");
    const juce::File real = at("shared/real.txt");

private:
    static fs::path pathOf(const juce::File& file) { return file.getFullPathName().toStdString(); }

    std::string contentOf(const Link& link) const
    {
        return link.to.rfind("@/", 0) == 0 ? at(link.to.substr(2)).getFullPathName().toStdString() : link.to;
    }
};

using Link = LinkedFolders::Link;

// A chain of count links in home, the last one leading to the shared file.
std::vector<Link> chainOf(int count)
{
    std::vector<Link> links;
    for (int index = 0; index < count; ++index)
        links.push_back({"home/link" + std::to_string(index),
                         index + 1 < count ? "link" + std::to_string(index + 1) : "../shared/real.txt"});
    return links;
}
} // namespace

TEST(QVFileReplacer, ALinkStaysALinkAndTheFileItLeadsToTakesTheText)
{
    struct Case
    {
        const char* label;
        const char* target;
        std::vector<Link> links;
    };
    const std::vector<Case> cases{
        {"absolute", "home/target.txt", {{"home/target.txt", "@/shared/real.txt"}}},
        {"relative to the link's folder", "home/target.txt", {{"home/target.txt", "../shared/real.txt"}}},
        {"a chain of both kinds",
         "home/target.txt",
         {{"home/target.txt", "step.txt"},
          {"home/step.txt", "@/shared/step.txt"},
          {"shared/step.txt", "real.txt"}}},
        // ".." is taken from the folder the link lies in as the system finds it, not from the text.
        {"relative, in a linked folder",
         "home/deep/target.txt",
         {{"home/deep", "@/shared/deep"}, {"shared/deep/target.txt", "../real.txt"}}},
    };
    for (const auto& c : cases)
    {
        const LinkedFolders folders;
        folders.make(c.links);

        const auto text = juce::String::fromUTF8("new\r\n\xc3\xa9");
        EXPECT_TRUE(QVFileReplacer::replaceWithText(folders.at(c.target), text)) << c.label;
        EXPECT_EQ(readFile(folders.real), text) << c.label;
        folders.expectKept(c.links, c.label);
    }
}

TEST(QVFileReplacer, ChainsOfLinksAreFollowedAsFarAsTheSystemFollowsThem)
{
    for (const auto& [count, followed] :
         {std::pair{QVLinkTarget::maximumHops, true}, std::pair{QVLinkTarget::maximumHops + 1, false}})
    {
        const LinkedFolders folders;
        const auto links = chainOf(count);
        folders.make(links);

        EXPECT_EQ(QVFileReplacer::replaceWithText(folders.at(links.front().at), "new"), followed) << count;
        EXPECT_EQ(readFile(folders.real), followed ? "new" : "old") << count;
        folders.expectKept(links, std::to_string(count));
    }
}

TEST(QVFileReplacer, ALoopOfLinksFailsWithoutWritingAnything)
{
    const std::vector<std::vector<Link>> loops{
        {{"home/a.txt", "a.txt"}},
        {{"home/a.txt", "b.txt"}, {"home/b.txt", "@/home/a.txt"}},
        {{"home/a.txt", "../shared/b.txt"}, {"shared/b.txt", "c.txt"}, {"shared/c.txt", "../home/a.txt"}},
    };
    for (const auto& links : loops)
    {
        const LinkedFolders folders;
        folders.make(links);
        const auto label = std::to_string(links.size()) + " links";

        const auto before = folders.entries();
        EXPECT_FALSE(QVFileReplacer::replaceWithText(folders.at("home/a.txt"), "new")) << label;
        folders.expectKept(links, label);
        EXPECT_EQ(folders.entries(), before) << label;
        EXPECT_EQ(readFile(folders.real), "old") << label;
    }
}

// A link whose file is away (a share not synced yet) has that file made, as writing through the
// link would make it; where the file's folder is missing too, nothing is made.
TEST(QVFileReplacer, ALinkThatDanglesHasItsFileMadeWhereItsFolderIs)
{
    const LinkedFolders folders;
    const std::vector<Link> links{{"home/made.txt", "../shared/deep/new.txt"},
                                  {"home/lost.txt", "../shared/missing/new.txt"}};
    folders.make(links);

    EXPECT_TRUE(QVFileReplacer::replaceWithText(folders.at("home/made.txt"), "new"));
    EXPECT_EQ(readFile(folders.at("shared/deep/new.txt")), "new");

    EXPECT_FALSE(QVFileReplacer::replaceWithText(folders.at("home/lost.txt"), "new"));
    EXPECT_FALSE(folders.at("shared/missing").exists());
    folders.expectKept(links, "dangling");
}

namespace
{
struct Owner
{
    unsigned mode;
    gid_t group;
};

Owner ownerOf(const juce::File& file)
{
    struct stat status = {};
    EXPECT_EQ(::stat(file.getFullPathName().toRawUTF8(), &status), 0) << file.getFullPathName();
    return {static_cast<unsigned>(status.st_mode & 07777u), status.st_gid};
}

// A group the process may give a file other than its own: any, for the superuser, else one it is
// a member of besides its own. None when it belongs to no other.
std::optional<gid_t> anotherGroup()
{
    if (::geteuid() == 0)
        return ::getegid() + 1;
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const auto group : groups)
        if (group != ::getegid())
            return group;
    return std::nullopt;
}
} // namespace

// A private file stays private, one in a shared folder writable by its group, through a link too.
TEST(QVFileReplacer, AReplacedFileKeepsItsModeAndGroup)
{
    struct Case
    {
        const char* label;
        unsigned mode;
        std::vector<Link> links;
    };
    const std::vector<Case> cases{
        {"private", 0600, {}},
        {"read-only", 0444, {}},
        {"group-writable, through a link", 0664, {{"home/target.txt", "../shared/real.txt"}}},
    };
    const auto group = anotherGroup();
    for (const auto& c : cases)
    {
        const LinkedFolders folders;
        folders.make(c.links);
        ASSERT_EQ(::chmod(folders.real.getFullPathName().toRawUTF8(), c.mode), 0);
        if (group.has_value())
            ASSERT_EQ(::chown(folders.real.getFullPathName().toRawUTF8(), static_cast<uid_t>(-1), *group), 0);
        const auto before = ownerOf(folders.real);

        const auto target = c.links.empty() ? folders.real : folders.at(c.links.front().at);
        EXPECT_TRUE(QVFileReplacer::replaceWithText(target, "new")) << c.label;
        EXPECT_EQ(readFile(folders.real), "new") << c.label;
        const auto after = ownerOf(folders.real);
        EXPECT_EQ(after.mode, c.mode) << c.label;
        EXPECT_EQ(after.group, before.group) << c.label;
        folders.expectKept(c.links, c.label);
    }
}

TEST(QVFileReplacer, ANewFileTakesTheModeOfAnyNewFile)
{
    TemporaryDataFolder data;
    const auto made = data.get().getChildFile("made.txt");
    ASSERT_TRUE(made.create());
    const auto written = data.get().getChildFile("written.txt");

    EXPECT_TRUE(QVFileReplacer::replaceWithText(written, "new"));
    EXPECT_EQ(ownerOf(written).mode, ownerOf(made).mode);
}
