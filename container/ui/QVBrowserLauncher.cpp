#include "QVBrowserLauncher.h"

#if JUCE_LINUX || JUCE_BSD

#include <juce_events/juce_events.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

extern char** environ;

namespace
{
// Tries the openers JUCE itself tries, in turn, in a job of its own: the shell ends at once, and
// the job, whose parent is then gone, is reaped by the system. The job writes 0 to descriptor 3
// when an opener took the page, 1 when none did; the openers do not hold that descriptor.
constexpr const char* openerScript = R"sh(
( for opener in xdg-open x-www-browser firefox mozilla google-chrome chromium-browser opera konqueror; do
    if command -v "$opener" >/dev/null 2>&1 && "$opener" "$1" 3>&-; then echo 0 >&3; exit; fi
  done
  echo 1 >&3 ) &
)sh";

constexpr int statusDescriptor = 3;
// How long a launch is followed: an opener still at it by then has started a browser that
// runs in its foreground.
constexpr juce::uint32 patienceMilliseconds = 10000;
constexpr int pollMilliseconds = 50;

class Descriptor
{
public:
    explicit Descriptor(int descriptorToOwn = -1) : descriptor(descriptorToOwn) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            descriptor = std::exchange(other.descriptor, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor; }
    void reset()
    {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = -1;
    }

private:
    int descriptor;
};

// The descriptors the shell starts with: the standard three and the job's status, none else of
// the host's. A browser may outlive the host, and would keep what it inherited open after the
// host has quit: a lock, a listening socket, a device. (Closing the rest takes glibc 2.34 or
// later, and _GNU_SOURCE, which g++ defines.)
class ShellDescriptors
{
public:
    explicit ShellDescriptors(int statusWriteEnd)
        : initialised(posix_spawn_file_actions_init(&actions) == 0),
          complete(initialised &&
                   posix_spawn_file_actions_adddup2(&actions, statusWriteEnd, statusDescriptor) == 0 &&
                   posix_spawn_file_actions_addclosefrom_np(&actions, statusDescriptor + 1) == 0)
    {
    }
    ~ShellDescriptors()
    {
        if (initialised)
            posix_spawn_file_actions_destroy(&actions);
    }
    ShellDescriptors(const ShellDescriptors&) = delete;
    ShellDescriptors& operator=(const ShellDescriptors&) = delete;

    // False when they could not all be given: the shell must then not start.
    bool isComplete() const { return complete; }
    const posix_spawn_file_actions_t* get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions;
    const bool initialised;
    const bool complete;
};

// One page being opened: the shell to reap and the job's word to read.
class Launch
{
public:
    // Starts the shell; an outcome at once when it cannot start.
    Launch(const juce::String& address, QVBrowserLauncher::Outcome onOutcome)
        : outcomeHandler(std::move(onOutcome)), startedAt(juce::Time::getMillisecondCounter())
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
        {
            opened = false;
            return;
        }
        status = Descriptor(ends[0]);
        Descriptor writeEnd(ends[1]);
        // Duplicated onto itself, the descriptor would keep its close-on-exec flag.
        if (writeEnd.get() == statusDescriptor)
            writeEnd = Descriptor(fcntl(statusDescriptor, F_DUPFD_CLOEXEC, statusDescriptor + 1));
        fcntl(status.get(), F_SETFL, O_NONBLOCK);

        const ShellDescriptors descriptors(writeEnd.get());

        // A session of its own, as JUCE gives its opener, and the signals as a new program
        // expects them whatever the host has blocked or ignored.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        const auto utf8 = address.toStdString();
        const char* const arguments[] = {"sh", "-c", openerScript, "sh", utf8.c_str(), nullptr};
        if (!descriptors.isComplete() || posix_spawn(&shell, "/bin/sh", descriptors.get(), &attributes,
                                                     const_cast<char* const*>(arguments), environ) != 0)
        {
            shell = -1;
            opened = false;
        }
        posix_spawnattr_destroy(&attributes);
    }

    ~Launch()
    {
        // The shell ends as soon as it has started the job.
        if (shell > 0)
            waitpid(shell, nullptr, 0);
    }

    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Reaps the shell and reads the job's word when they are there; true once both are done,
    // the outcome told.
    bool poll()
    {
        if (shell > 0 && waitpid(shell, nullptr, WNOHANG) != 0)
            shell = -1;
        if (!opened.has_value())
            opened = readOutcome();
        if (shell > 0 || !opened.has_value())
            return false;

        status.reset();
        outcomeHandler(*opened);
        return true;
    }

private:
    std::optional<bool> readOutcome() const
    {
        char word = 0;
        const auto count = read(status.get(), &word, 1);
        if (count == 1)
            return word == '0';
        if (count == 0)
            return false; // the job ended without a word: it tried no opener
        if (errno == EAGAIN || errno == EINTR)
        {
            if (juce::Time::getMillisecondCounter() - startedAt < patienceMilliseconds)
                return std::nullopt;
            return true;
        }
        return false;
    }

    QVBrowserLauncher::Outcome outcomeHandler;
    juce::uint32 startedAt;
    Descriptor status;
    pid_t shell = -1;
    std::optional<bool> opened;
};

// Follows the launches on the message thread, and ends with JUCE.
class Launches final : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    Launches() = default;
    ~Launches() override
    {
        stopTimer();
        clearSingletonInstance();
    }

    void add(std::unique_ptr<Launch> launch)
    {
        launches.push_back(std::move(launch));
        startTimer(pollMilliseconds);
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL(Launches)

private:
    void timerCallback() override
    {
        // An outcome may start another launch.
        auto polled = std::move(launches);
        launches.clear();
        for (auto& launch : polled)
            if (!launch->poll())
                launches.push_back(std::move(launch));
        if (launches.empty())
            stopTimer();
    }

    std::vector<std::unique_ptr<Launch>> launches;
};

JUCE_IMPLEMENT_SINGLETON(Launches)
} // namespace

void QVBrowserLauncher::launch(const juce::URL& page, Outcome onOutcome)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Launches::getInstance()->add(std::make_unique<Launch>(page.toString(true), std::move(onOutcome)));
}

#else

void QVBrowserLauncher::launch(const juce::URL& page, Outcome onOutcome)
{
    onOutcome(page.launchInDefaultBrowser());
}

#endif
