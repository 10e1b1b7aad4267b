/*
 * checkForUpdates resets the visible state on the message thread and starts runCheck on its own
 * thread. runCheck downloads, bounds and parses the reply, picks this system's entry, publishes it
 * through an atomic flag and triggers an async update. handleAsyncUpdate then joins and releases
 * the thread, compares the version and writes the notice flag to the shared settings. The
 * destructor cancels the download, joins, and drops any pending update, in that order.
 */
#include "QVUpdateManager.h"

#include "QVSettings.h"
#include "QVTextBounds.h"
#include "QVVersion.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#ifndef VENTREX_UPDATE_HOST
#define VENTREX_UPDATE_HOST "updates.quovane.com"
#endif

namespace
{
void report(const juce::String& message)
{
    std::cerr << message << std::flush;
}

// Any other system gives an empty key, which runCheck reports as unknown.
juce::String operatingSystemKey()
{
    const auto type = juce::SystemStats::getOperatingSystemType();
    if ((type & juce::SystemStats::Windows) != 0)
        return "win";
    if ((type & juce::SystemStats::MacOSX) != 0)
        return "mac";
    if ((type & juce::SystemStats::Linux) != 0)
        return "linux";
    return {};
}
} // namespace

QVUpdateManager::QVUpdateManager(juce::ApplicationProperties* settingsToUse, ThreadStarter starter)
    : threadStarter(std::move(starter)), settings(settingsToUse)
{
}

std::unique_ptr<std::thread> QVUpdateManager::startThread(std::function<void()> check)
{
    return std::make_unique<std::thread>(std::move(check));
}

QVUpdateManager::~QVUpdateManager()
{
    // Closing never waits for a slow server.
    download.cancel();
    if (updateThread != nullptr && updateThread->joinable())
        updateThread->join();
    // The finished check may have triggered an update that must not reach a dead object.
    cancelPendingUpdate();
}

juce::URL QVUpdateManager::getDefaultUrl()
{
    // An empty variable counts as unset.
    if (const char* configured = std::getenv("VENTREX_UPDATE_URL"); configured != nullptr && *configured != 0)
        return juce::URL(juce::String(juce::CharPointer_UTF8(configured)));
    return juce::URL(juce::String("https://") + VENTREX_UPDATE_HOST + versionPath);
}

void QVUpdateManager::checkForUpdates(const juce::URL& url)
{
    // A thread object left from an earlier check blocks this one until handleAsyncUpdate releases
    // it.
    if (updateThread != nullptr)
    {
        report("checkForUpdates: HTTP thread already busy - skipping this update check\n");
        return;
    }

    // Set here rather than on the check thread, which must not touch what the message
    // thread reads.
    latestVersion = {};
    updateStatus = Status::checkingOrFailed;
    versionFetched = false;

    try
    {
        // If the starter throws, updateThread stays null and the status stays checkingOrFailed.
        updateThread = threadStarter([this, url] { runCheck(url); });
    }
    catch (const std::exception& error) // a refused thread, or no memory for one
    {
        report("checkForUpdates: Unable to start the update check thread: " + juce::String(error.what()) +
               "\n");
    }
}

void QVUpdateManager::runCheck(const juce::URL& url)
{
    const auto fetched = download.fetch(url, {connectionTimeoutMs, checkDeadlineMs, maximumReplyBytes});
    // Set when the destructor cancels the download.
    if (fetched.cancelled)
        return; // the plug-in is closing
    if (!fetched.connected)
    {
        report("checkForUpdates: Unable to connect to URL \"" + url.toString(true) + "\"\n");
        return;
    }

    const auto& text = fetched.text;
    if (!fetched.complete || text.isEmpty())
    {
        report("checkForUpdates: Unable to read text stream from URL \"" + url.toString(true) + "\"\n");
        return;
    }

    // A reply nested deep enough would overflow this thread's stack in the parser.
    const auto reply = QVTextBounds::admits(text, QVTextBounds::Syntax::json, maximumReplyBytes)
                           ? juce::JSON::parse(text)
                           : juce::var();
    // A reply the bounds refused became a void var and ends here as well.
    if (!reply.isObject())
    {
        report("checkForUpdates: Did not receive an object\n");
        return;
    }

    const auto key = operatingSystemKey();
    if (key.isEmpty())
    {
        report("checkForUpdates: Unknown OS\n");
        return;
    }

    // A missing key yields the empty default; any other value is turned into text.
    const auto version = reply.getProperty(juce::Identifier(key), juce::var(juce::String())).toString();
    if (version.isEmpty())
    {
        report("checkForUpdates: property \"" + key + "\" not found\n");
        return;
    }

    // Written before the release store, so the acquire exchange on the message thread sees the
    // full text.
    fetchedVersion = version;
    versionFetched.store(true, std::memory_order_release);
    triggerAsyncUpdate();
}

void QVUpdateManager::handleAsyncUpdate()
{
    // The check thread has triggered this update, so it is finished or about to be and the join is
    // short.
    if (updateThread != nullptr)
    {
        if (updateThread->joinable())
            updateThread->join();
        updateThread.reset();
    }

    // Exchange clears the flag, so a second callback without a new result does nothing more.
    if (!versionFetched.exchange(false, std::memory_order_acquire))
        return;
    latestVersion = fetchedVersion;

    // Any difference counts, so a published version older than the running one also reads as an
    // update.
    if (latestVersion != QVVersion::current)
    {
        updateStatus = Status::updateAvailable;
        // Another instance may have written the flag meanwhile.
        auto* file = settings != nullptr ? QVSettings::reloaded(*settings) : nullptr;
        // An existing flag, including false written by setSeen, is left alone, so a notice already
        // seen is not raised again.
        if (file != nullptr && !file->containsKey(notificationKey))
            saveNotificationFlag(true);
        return;
    }

    updateStatus = Status::upToDate;
    // An up-to-date check clears the notice flag.
    setSeen();
}

void QVUpdateManager::setSeen()
{
    saveNotificationFlag(false);
}

void QVUpdateManager::saveNotificationFlag(bool show)
{
    // Without settings nothing is saved and nothing is reported.
    if (settings != nullptr && !QVSettings::setAndSave(*settings, notificationKey, show))
        report("checkForUpdates: Unable to save the settings to \"" +
               QVSettings::getFile(*settings).getFullPathName() + "\"\n");
}
