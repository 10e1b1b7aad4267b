#include "UnitInsert.h"

#include "CentredPicture.h"
#include "PluginProcessor.h"

namespace
{
// "amp1" and "amp2" are the 57th and 58th of the processor's fixed list of parameters.
constexpr int firstUnitEntry = 56;

juce::String unitParameterID(int channel)
{
    return "amp" + juce::String(channel);
}
} // namespace

UnitInsert::UnitInsert(PluginProcessor& processorToUse, EmbeddedImage plate, int channelNumber,
                       float tickInset)
    : QVHoverHelp(processorToUse), popupMenuLAF(tickInset), processor(processorToUse), image(plate.decode()),
      channel(channelNumber)
{
    jassert(channel == 1 || channel == 2);
    jassert(dynamic_cast<juce::AudioProcessorParameterWithID&>(unitParameter()).paramID ==
            unitParameterID(channel));

    setHelpText("Unit Selection");
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setLookAndFeel(&popupMenuLAF);
}

UnitInsert::~UnitInsert()
{
    // JUCE's deletion check only turns a later choice into none; the menu itself would stay
    // on screen after the editor closed. Menus are this plug-in's own, and only one is open.
    if (menuShowing)
        juce::PopupMenu::dismissAllActiveMenus();
    setLookAndFeel(nullptr);
}

void UnitInsert::paint(juce::Graphics& g)
{
    drawCentredAtNaturalSize(g, image, getLocalBounds().toFloat());
}

juce::PopupMenu UnitInsert::createUnitMenu()
{
    const auto unit =
        static_cast<int>(processor.valueTreeState->getRawParameterValue(unitParameterID(channel))->load());

    juce::PopupMenu menu;
    menu.addItem(krx1Item, "KRX-1", true, unit == 0);
    menu.addItem(ostrineItem, "Ostrine", true, unit == 1);
    menu.setLookAndFeel(&popupMenuLAF);
    return menu;
}

juce::AudioProcessorParameter& UnitInsert::unitParameter() const
{
    return *processor.getParameters()[firstUnitEntry + channel - 1];
}

void UnitInsert::applyMenuResult(juce::AudioProcessorParameter& parameter, int itemId)
{
    if (itemId == krx1Item)
        parameter.setValueNotifyingHost(0.0f);
    else if (itemId == ostrineItem)
        parameter.setValueNotifyingHost(1.0f);
}

void UnitInsert::choose(int itemId)
{
    auto& parameter = unitParameter();
    const auto before = parameter.getValue();
    applyMenuResult(parameter, itemId);
    if (parameter.getValue() != before && onUnitChanged)
        onUnitChanged();
}

std::function<void(int)> UnitInsert::menuAnswer()
{
    // The answer comes through the message loop, after the host may have closed the window and
    // destroyed the processor: one that finds its insert gone is dropped, as the answer of a
    // menu that the closing window dismissed is none.
    return [insert = juce::Component::SafePointer<UnitInsert>(this)](int itemId)
    {
        if (insert == nullptr)
            return;
        insert->menuShowing = false;
        insert->choose(itemId);
    };
}

void UnitInsert::mouseUp(const juce::MouseEvent&)
{
    menuShowing = true;
    createUnitMenu().showMenuAsync(
        juce::PopupMenu::Options()
            .withPreferredPopupDirection(juce::PopupMenu::Options::PopupDirection::downwards)
            .withDeletionCheck(*this),
        menuAnswer());
}
