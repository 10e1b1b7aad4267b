/*
 * Wraps a plug-in editor in the frame. The constructor builds the header, footer, logo menu and
 * two panels, and wires the logo, the update icon and the menu items to show them. It then moves
 * the editor's marked children into the bands and starts at the editor's size. resized splits the
 * extra height between the header and the footer and places the editor between them. The
 * processor's action messages become the footer's status text.
 */
#include "QVComponent.h"

#include "QVBrowser.h"
#include "QVProductInfo.h"
#include "QVSettings.h"

QVComponent::QVComponent(QVProcessor& processorToUse, std::unique_ptr<juce::AudioProcessorEditor> editor,
                         double ratio)
    : processor(processorToUse), heightRatio(ratio), header(processorToUse), pluginEditor(std::move(editor))
{
    // Removed again in the destructor, so that no message reaches a frame that is gone.
    processor.addActionListener(this);

    addAndMakeVisible(footer);
    addAndMakeVisible(header);

    aboutModal = std::make_unique<QVAboutModal>();
    addChildComponent(*aboutModal);
    updateModal = std::make_unique<QVUpdateModal>(*processor.updateManager);
    addChildComponent(*updateModal);
    menu = std::make_unique<QVMenu>(processor);
    addChildComponent(*menu);

    // Back to front: footer, plug-in editor, menu, header, About, update notice. The header
    // hides the menu's top strip; the panels cover everything.
    menu->setAlwaysOnTop(true);
    header.toFront(false);
    header.setAlwaysOnTop(true);
    addAndMakeVisible(*pluginEditor);

    header.logo->onClick = [this] { showMenu(); };
    header.updateNotificationButton->onClick = [this] { showUpdateNotice(); };
    // The menu's first three items open the update notice, the manual and the About panel.
    menu->items[0].action = [this] { showUpdateNotice(); };
    menu->items[1].action = [] { openManual(); };
    menu->items[2].action = [this] { showAbout(); };

    aboutModal->setAlwaysOnTop(true);
    updateModal->setAlwaysOnTop(true);

    // The notice stays hidden when the settings cannot be reloaded or hold no stored flag.
    updateModal->setVisible(false);
    if (auto* settings = QVSettings::reloaded(processor.appProperties))
        updateModal->setVisible(settings->getBoolValue(QVUpdateManager::notificationKey, false));

    // Done before setSize, so that the first layout of the header and the footer already places
    // the moved children.
    moveMarkedChildren();
    setSize(pluginEditor->getWidth(), pluginEditor->getHeight());
}

QVComponent::~QVComponent()
{
    processor.removeActionListener(this);
    pluginEditor.reset();
}

void QVComponent::moveMarkedChildren()
{
    // The index advances only past a child that stays: moving a child out of the editor shifts the
    // next one down to the same index, so that one is checked next.
    for (int index = 0; index < pluginEditor->getNumChildComponents();)
    {
        auto* child = pluginEditor->getChildComponent(index);
        if (child->getComponentID() == QVHeader::childId)
            header.addAndMakeVisible(child);
        else if (child->getComponentID() == QVFooter::childId)
            footer.addAndMakeVisible(child);
        else
            ++index;
    }
}

void QVComponent::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // The band is taken from the frame's own height. Example with ratio 1.15 and height 460: band
    // 69, headerBand 41, footer 27, so the editor sits at y 41 and is 392 high. The editor starts
    // at the unclamped headerBand, and its height never drops below 0.
    const auto band = (heightRatio - 1.0) * height;
    const auto headerBand = static_cast<int>(0.6 * band);
    const auto headerHeight = juce::jmin(height, headerBand);
    const auto footerHeight = juce::jmin(height - headerHeight, static_cast<int>(0.4 * band));

    header.setBounds(0, 0, width, headerHeight);
    footer.setBounds(0, height - footerHeight, width, footerHeight);
    pluginEditor->setBounds(0, headerBand, width, juce::jmax(0, height - headerBand - footerHeight));

    // The menu hangs from the header's bottom edge, raised by its corner size so that the header
    // covers its top strip.
    if (menu != nullptr)
        menu->setBounds(header.getX(), header.getBottom() - static_cast<int>(menu->cornerSize),
                        static_cast<int>(menu->menuWidth),
                        static_cast<int>(menu->cornerSize + menu->menuHeight));
    if (aboutModal != nullptr)
        aboutModal->setBounds(getLocalBounds());
    if (updateModal != nullptr)
        updateModal->setBounds(getLocalBounds());
}

void QVComponent::actionListenerCallback(const juce::String& message)
{
    footer.footerStatusLabel->setText(message, juce::dontSendNotification);
}

void QVComponent::showMenu()
{
    menu->setVisible(true);
    menu->globalListener->ignoreNext = false;
    // The desktop passes mouse events from anywhere to the menu's listener; resized then places
    // the menu under the header.
    juce::Desktop::getInstance().addGlobalMouseListener(menu->globalListener.get());
    resized();
}

void QVComponent::showUpdateNotice()
{
    updateModal->setVisible(true);
}

void QVComponent::showAbout()
{
    aboutModal->setVisible(true);
}

void QVComponent::openManual()
{
    // Static, so the menu item's action captures no frame.
    QVBrowser::open(QVBrowser::makerPage(QVProductInfo::manualPath));
}
