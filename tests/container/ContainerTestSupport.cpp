/*
 * Fixtures for the container tests: a GoogleTest environment starts JUCE once for the whole
 * program with proxies turned off, and scoped helpers each undo in their destructor what their
 * constructor set up (a temporary folder, environment variables, a file size limit, message box
 * hooks). Small helpers run work on a thread of a chosen stack size, read a file as text, and
 * create awkward files at a path.
 */
#include "ContainerTestSupport.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace
{
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The update check's tests talk to a server on 127.0.0.1; no proxy may take the requests elsewhere.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(name);
        setenv("no_proxy", "*", 1);
        // Held through a pointer so that JUCE lives from SetUp to TearDown, around every test of
        // the program.
        juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }
    void TearDown() override { juce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};

// Registered during static initialisation; GoogleTest takes ownership and calls SetUp before the
// first test runs.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new JuceEnvironment);
} // namespace

TemporaryDataFolder::TemporaryDataFolder()
    // Unique across the test processes that ctest runs side by side.
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getChildFile("ventrex-container-test-" + juce::Uuid().toString()))
{
    folder.createDirectory();
}

TemporaryDataFolder::~TemporaryDataFolder()
{
    folder.deleteRecursively(false);
}

ScopedEnvironment::ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    for (const auto& [name, value] : variables)
    {
        const auto* previous = std::getenv(name);
        // An unset variable is saved as nullopt, so the destructor unsets it instead of setting it
        // to an empty string.
        saved.emplace_back(name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
}

ScopedEnvironment::~ScopedEnvironment()
{
    for (const auto& [name, value] : saved)
        if (value.has_value())
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
}

ScopedFileSizeLimit::ScopedFileSizeLimit(long bytes)
    // Without this the write that crosses the limit would end the process.
    : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes and the hard limit stays, so no privilege is needed; a size
    // above the hard limit makes setrlimit fail, which the EXPECT reports.
    previousLimit = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The current hard limit is read again so that only the soft limit is put back.
    limit.rlim_cur = static_cast<rlim_t>(previousLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}

MessageBoxRecorder::MessageBoxRecorder()
    : presenter(
          [this](const juce::String& title, const juce::String& message) {
              boxes.push_back({title, message});
          }),
      questioner(
          [this](const juce::String& title, const juce::String& message, const juce::String& confirmText,
                 QVMessageBox::Answer answer) {
              // The answer is stored, not given: the test decides when and how to answer.
              questions.push_back({title, message, confirmText, std::move(answer)});
          })
{
}

void runOnAThreadWithAStackOf(size_t stackBytes, std::function<void()> work)
{
    struct WorkThread : juce::Thread
    {
        WorkThread(size_t stack, std::function<void()> job)
            : juce::Thread("work", stack), work(std::move(job))
        {
        }
        void run() override { work(); }
        std::function<void()> work;
    } thread(stackBytes, std::move(work));
    ASSERT_TRUE(thread.startThread());
    // A thread that runs longer than ten seconds is reported as a failure.
    EXPECT_TRUE(thread.waitForThreadToExit(10000));
}

juce::String readFile(const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData(block);
    // A missing file gives an empty string, since the block starts empty.
    return block.toString();
}

void makeFifoAt(const juce::File& file)
{
    // Readable and writable by the owner only; mkfifo fails if anything already exists at the
    // path.
    EXPECT_EQ(::mkfifo(file.getFullPathName().toRawUTF8(), 0600), 0) << file.getFullPathName();
}

void makeLinkToZeroesAt(const juce::File& file)
{
    // Throws std::filesystem::filesystem_error when the link cannot be made, for example when the
    // path already exists.
    std::filesystem::create_symlink("/dev/zero", file.getFullPathName().toStdString());
}
