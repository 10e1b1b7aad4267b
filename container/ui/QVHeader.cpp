/*
 * Builds and lays out the header. The constructor styles the process's default look and makes the
 * logo, the hidden update icon and the preset panel. It also binds updateStatus to the processor's
 * status, so that each change lays the band out again. resized centres the preset panel and puts
 * the logo at the left. It shows the icon after the logo only while an update is available, and
 * gives marked children the space right of the panel.
 */
#include "QVHeader.h"

#include "QVFocusless.h"
#include "QVFonts.h"
#include "QVFrameColours.h"
#include "QVImageButtonImages.h"
#include "QVImages.h"
#include "QVUpdateManager.h"

#include <ContainerBinaryData.h>

namespace
{
void styleProcessDefault(juce::LookAndFeel& look)
{
    // Every font on this look that names no typeface then draws in Inter Light.
    look.setDefaultSansSerifTypeface(QVFonts::interLight());
    QVFrameColours::applyToPopupMenus(look);
}
} // namespace

QVHeader::QVHeader(QVProcessor& processorToUse)
    : updateNotificationImage(QVImages::load(ContainerBinaryData::QVHeaderUpdateNotification_png,
                                             ContainerBinaryData::QVHeaderUpdateNotification_pngSize)),
      processor(processorToUse)
{
    // Without a parent or a look of its own yet, the header sees the process-wide default.
    styleProcessDefault(getLookAndFeel());

    logo = std::make_unique<QVLogo>();
    addAndMakeVisible(*logo);

    updateNotificationButton = std::make_unique<juce::ImageButton>(juce::String());
    makeFocusless(*updateNotificationButton);
    QVImageButtonImages::set(*updateNotificationButton, updateNotificationImage, 0.8f);
    addChildComponent(*updateNotificationButton);

    presetPanel = std::make_unique<QVPresetPanel>(*processor.presetManager);
    addAndMakeVisible(*presetPanel);

    // Refers to the processor's value instead of holding its own, so that a status set there
    // reaches valueChanged here.
    updateStatus.referTo(processor.updateStatus);
    updateStatus.addListener(this);
}

QVHeader::~QVHeader()
{
    // Detached so that no status change calls back into a destroyed header.
    updateStatus.removeListener(this);
}

void QVHeader::paint(juce::Graphics& g)
{
    g.fillAll(QVFrameColours::band);
}

void QVHeader::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // Example: a 60 px band gives insets of 20 and 10 and an inner height of 40. The panel is then
    // 40 times its background's aspect ratio wide, centred in the inner width.
    const auto insetX = height / 3;
    const auto insetY = height / 6;
    const auto innerWidth = juce::jmax(0, width - 2 * insetX);
    const auto innerHeight = juce::jmax(0, height - 2 * insetY);

    const auto panelWidth = static_cast<int>(innerHeight * presetPanel->getBackgroundAspectRatio());
    const auto panelX = insetX + innerWidth / 2 - panelWidth / 2;
    presetPanel->setBounds(panelX, insetY, panelWidth, innerHeight);

    // The logo is 4 px wider and taller than its scaled image and sits 2 px lower, capped at the
    // inner width.
    const auto logoWidth =
        juce::jmin(innerWidth, static_cast<int>(innerHeight * QVImages::aspectRatio(logo->logoImage)) + 4);
    logo->setBounds(insetX, insetY + 2, logoWidth, innerHeight + 4);

    // The status value is compared as an int against the update manager's status.
    if (static_cast<int>(updateStatus.getValue()) == QVUpdateManager::Status::updateAvailable)
    {
        auto remaining = innerWidth - logoWidth;
        // The gap is two thirds of the side inset, for example 13 for an inset of 20. The gap and
        // the icon are both capped by what the logo leaves, so the icon never passes the inner
        // width.
        const auto gap = juce::jmin(remaining, static_cast<int>(insetX * 2.0 / 3.0));
        remaining -= gap;
        const auto iconWidth = juce::jmin(
            remaining, static_cast<int>(innerHeight * QVImages::aspectRatio(updateNotificationImage) * 0.6));
        updateNotificationButton->setBounds(insetX + logoWidth + gap, insetY - 2, iconWidth, innerHeight);
        updateNotificationButton->setVisible(true);
    }
    else
    {
        updateNotificationButton->setVisible(false);
    }

    // Marked children take everything from the panel's right edge to the band's right edge, at
    // full height.
    const auto restX = panelX + panelWidth;
    for (auto* child : getChildren())
        if (child->getComponentID() == childId)
            child->setBounds(restX, 0, width - restX, height);
}
