/*
 * Asks the host to mark its state as changed whenever a parameter changes on the message thread,
 * outside any host restore. HostRestore raises and lowers a shared count of restores under way on
 * that thread, and changes made while that count is above zero are not reported.
 */
#include "UserEditNotifier.h"

namespace
{
bool onTheMessageThread()
{
    return juce::MessageManager::existsAndIsCurrentThread();
}
} // namespace

UserEditNotifier::UserEditNotifier(juce::AudioProcessor& processorToWatch) : processor(processorToWatch)
{
    processor.addListener(this);
}

UserEditNotifier::~UserEditNotifier()
{
    processor.removeListener(this);
}

void UserEditNotifier::audioProcessorParameterChanged(juce::AudioProcessor*, int, float)
{
    // Changes made on other threads, or made while any HostRestore on the message thread is alive,
    // are left unreported.
    if (!onTheMessageThread() || restoresUnderWay.load() > 0)
        return;

    processor.updateHostDisplay(ChangeDetails{}.withNonParameterStateChanged(true));
}

UserEditNotifier::HostRestore::HostRestore(UserEditNotifier* notifierToHold)
    : notifier(notifierToHold), onMessageThread(notifier != nullptr && onTheMessageThread())
{
    if (onMessageThread)
        ++notifier->restoresUnderWay;
}

UserEditNotifier::HostRestore::~HostRestore()
{
    if (onMessageThread)
        --notifier->restoresUnderWay;
}
