/*
 * Builds the update notice on top of the modal's own painting and layout. The constructor makes
 * the button that opens the downloads page, and ties a value to the manager's update status so
 * that every change repaints the notice. Painting draws the notice text, resizing places the
 * button near the bottom of the inner box, and hiding the notice marks it seen.
 */
#include "QVUpdateModal.h"

#include "QVBrowser.h"
#include "QVFonts.h"
#include "QVProductInfo.h"
#include "QVVersion.h"

QVUpdateModal::QVUpdateModal(QVUpdateManager& manager)
    : updateManager(manager), font(QVFonts::make(QVFonts::interMedium(), 36.0f))
{
    initTextButton(updateButton, "Update Now", light);
    updateButton->onClick = [] { QVBrowser::open(QVBrowser::makerPage(QVProductInfo::downloadsPath)); };

    // Shares the manager's status value, so the listener added next hears every change the manager
    // makes to it.
    updateStatus.referTo(updateManager.updateStatus);
    updateStatus.addListener(this);
}

QVUpdateModal::~QVUpdateModal()
{
    updateStatus.removeListener(this);
}

void QVUpdateModal::visibilityChanged()
{
    // JUCE reports only real changes: this is a notice that has just been closed.
    if (!isVisible())
        updateManager.setSeen();
}

juce::String QVUpdateModal::getNoticeText() const
{
    return "An update is available!\n\nLatest version: " + updateManager.latestVersion +
           "\nYour version: " + QVVersion::current;
}

void QVUpdateModal::paint(juce::Graphics& g)
{
    QVModal::paint(g);
    g.setColour(textColour);
    g.setFont(font.withHeight(getTextHeight()));
    // The text block starts at 45% of the height, is centred across the full width, and uses the
    // font scaled to the modal's text height.
    g.drawMultiLineText(getNoticeText(), 0, static_cast<int>(0.45 * getHeight()), getWidth(),
                        juce::Justification::centred, 0.0f);
}

void QVUpdateModal::resized()
{
    QVModal::resized();
    const auto box = getBoxBounds();
    const auto inner = getInnerModalBounds();
    // Example: for a box 800 wide and 400 high, the margin is 12, the button is 150 by 40, and its
    // top is inner bottom minus 112.
    const auto margin = static_cast<int>(box.getHeight() * 1.5 * 0.02);
    const auto buttonWidth = static_cast<int>(box.getWidth() * 0.125 * 1.5);
    const auto buttonHeight = static_cast<int>(box.getHeight() * 0.1);
    updateButton->setBounds(getWidth() / 2 - buttonWidth / 2,
                            inner.getBottom() - (margin + 2 * buttonHeight) - buttonHeight / 2, buttonWidth,
                            buttonHeight);
}
