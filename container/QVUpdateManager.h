#pragma once

#include "QVCancellableDownload.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Asks the maker's server, once per plug-in instance and on a thread of its own, which
// version of the plug-in it publishes for this operating system, and hands the answer to
// the message thread.
class QVUpdateManager : public juce::AsyncUpdater
{
public:
    static inline const juce::String versionPath{"/VentrexRackcurrentVersion.json"};
    static constexpr int connectionTimeoutMs = 5000;
    // The whole check, however slowly the server answers; closing the plug-in ends it
    // sooner.
    static constexpr int checkDeadlineMs = 10000;
    // The settings flag that opens the update notice when an editor opens.
    static inline const juce::String notificationKey{"notification_menu_show"};
    // The version document is a few bytes; anything far larger is not one.
    static constexpr int maximumReplyBytes = 64 * 1024;

    // Starts the check thread; replaceable so that a refused thread can be tried out.
    using ThreadStarter = std::function<std::unique_ptr<std::thread>(std::function<void()>)>;

    explicit QVUpdateManager(juce::ApplicationProperties* settings,
                             ThreadStarter threadStarter = startThread);
    ~QVUpdateManager() override;

    QVUpdateManager(const QVUpdateManager&) = delete;
    QVUpdateManager& operator=(const QVUpdateManager&) = delete;

    // The address of the version document on the update host this build was configured
    // with, unless the environment's VENTREX_UPDATE_URL names another (tests point it at a
    // server of their own).
    static juce::URL getDefaultUrl();

    void checkForUpdates(const juce::URL& url);
    void setSeen();
    void handleAsyncUpdate() override;

    // The values updateStatus takes once a check has started; before one it is void. Anything
    // but upToDate and updateAvailable reads as a failed check.
    struct Status
    {
        static constexpr int checkingOrFailed = 0;
        static constexpr int upToDate = 1;        // the published version is the running one
        static constexpr int updateAvailable = 2; // the published version differs
    };

    // One of the Status values, or void before a check. Message thread only.
    juce::Value updateStatus;
    // The published version, once a check has succeeded. Message thread only.
    juce::String latestVersion;

private:
    static std::unique_ptr<std::thread> startThread(std::function<void()> check);
    void runCheck(const juce::URL& url);
    void saveNotificationFlag(bool show);

    ThreadStarter threadStarter;
    QVCancellableDownload download;

    std::unique_ptr<std::thread> updateThread;
    juce::ApplicationProperties* settings;

    // Written by the check thread before it triggers the update, read by the message
    // thread after the join, so the text itself needs no further guarding.
    juce::String fetchedVersion;
    std::atomic<bool> versionFetched{false};
};
