// The plug-in's factory presets: the embedded texts in factory order and the menu
// that arranges them by origin.

#include "PluginProcessor.h"

#include "BinaryData.h"
#include "QVPresetManager.h"

#include <array>

namespace
{
// This holds the pointer and byte count of one embedded preset text, as BinaryData supplies them.
struct EmbeddedPreset
{
    const char* data;
    int size;
};

// Factory index order, which preset paths, favourites and menu ids depend on; the
// resource table keeps an order of its own.
const std::array<EmbeddedPreset, 73> embeddedPresets{{
    {BinaryData::Ostrine_Default_preset, BinaryData::Ostrine_Default_presetSize},
    {BinaryData::KRX_Default_preset, BinaryData::KRX_Default_presetSize},
    {BinaryData::Broken_PA_preset, BinaryData::Broken_PA_presetSize},
    {BinaryData::Cobalt_Crunch_preset, BinaryData::Cobalt_Crunch_presetSize},
    {BinaryData::Dual_KRX_Offset_preset, BinaryData::Dual_KRX_Offset_presetSize},
    {BinaryData::MS_Supercharge_preset, BinaryData::MS_Supercharge_presetSize},
    {BinaryData::Pana_Daemonium_preset, BinaryData::Pana_Daemonium_presetSize},
    {BinaryData::Rusted_Iron_preset, BinaryData::Rusted_Iron_presetSize},
    {BinaryData::Ventrex_with_Love_preset, BinaryData::Ventrex_with_Love_presetSize},
    {BinaryData::Stereo_Diesel_preset, BinaryData::Stereo_Diesel_presetSize},
    {BinaryData::Sub_Furnace_preset, BinaryData::Sub_Furnace_presetSize},
    {BinaryData::Warm_Diesel_preset, BinaryData::Warm_Diesel_presetSize},
    {BinaryData::_01_Plexi_preset, BinaryData::_01_Plexi_presetSize},
    {BinaryData::_02_Vintage_preset, BinaryData::_02_Vintage_presetSize},
    {BinaryData::_03_Jory_Halvane_preset, BinaryData::_03_Jory_Halvane_presetSize},
    {BinaryData::_04_JMP1_preset, BinaryData::_04_JMP1_presetSize},
    {BinaryData::_05_High_Gain_preset, BinaryData::_05_High_Gain_presetSize},
    {BinaryData::_06_Bluesbreaker_preset, BinaryData::_06_Bluesbreaker_presetSize},
    {BinaryData::_07_Dex_Varnholt_preset, BinaryData::_07_Dex_Varnholt_presetSize},
    {BinaryData::_08_Kestra_Lunewick_preset, BinaryData::_08_Kestra_Lunewick_presetSize},
    {BinaryData::_09_Clear_Headroom_preset, BinaryData::_09_Clear_Headroom_presetSize},
    {BinaryData::_10_Stock_preset, BinaryData::_10_Stock_presetSize},
    {BinaryData::_11_Bo_Quillary_preset, BinaryData::_11_Bo_Quillary_presetSize},
    {BinaryData::_12_Lorne_Ashvell_preset, BinaryData::_12_Lorne_Ashvell_presetSize},
    {BinaryData::_13_Funk_preset, BinaryData::_13_Funk_presetSize},
    {BinaryData::_14_Champ_preset, BinaryData::_14_Champ_presetSize},
    {BinaryData::_15_Twin_preset, BinaryData::_15_Twin_presetSize},
    {BinaryData::_16_Super_Bright_preset, BinaryData::_16_Super_Bright_presetSize},
    {BinaryData::_17_Roadhouse_Rock_preset, BinaryData::_17_Roadhouse_Rock_presetSize},
    {BinaryData::_18_Super_Clean_preset, BinaryData::_18_Super_Clean_presetSize},
    {BinaryData::_19_Jazz_preset, BinaryData::_19_Jazz_presetSize},
    {BinaryData::_20_Mark_I_preset, BinaryData::_20_Mark_I_presetSize},
    {BinaryData::_21_Iron_Kestrelle_preset, BinaryData::_21_Iron_Kestrelle_presetSize},
    {BinaryData::_22_Mara_Quillon_preset, BinaryData::_22_Mara_Quillon_presetSize},
    {BinaryData::_23_Clean_preset, BinaryData::_23_Clean_presetSize},
    {BinaryData::_24_Rectifier_preset, BinaryData::_24_Rectifier_presetSize},
    {BinaryData::_25_Triaxis_preset, BinaryData::_25_Triaxis_presetSize},
    {BinaryData::_26_Lead_preset, BinaryData::_26_Lead_presetSize},
    {BinaryData::_27_Rhythm_preset, BinaryData::_27_Rhythm_presetSize},
    {BinaryData::_28_Too_Much_Gain_preset, BinaryData::_28_Too_Much_Gain_presetSize},
    {BinaryData::_29_Mutant_preset, BinaryData::_29_Mutant_presetSize},
    {BinaryData::_30_SVT_preset, BinaryData::_30_SVT_presetSize},
    {BinaryData::_31_Bassman_preset, BinaryData::_31_Bassman_presetSize},
    {BinaryData::_32_Jazz_preset, BinaryData::_32_Jazz_presetSize},
    {BinaryData::_33_Metal_preset, BinaryData::_33_Metal_presetSize},
    {BinaryData::_34_Slap_preset, BinaryData::_34_Slap_presetSize},
    {BinaryData::_35_Low_Tidemarks_preset, BinaryData::_35_Low_Tidemarks_presetSize},
    {BinaryData::_36_Brassveil_preset, BinaryData::_36_Brassveil_presetSize},
    {BinaryData::_37_Lead_preset, BinaryData::_37_Lead_presetSize},
    {BinaryData::_38_Otis_Grumwald_preset, BinaryData::_38_Otis_Grumwald_presetSize},
    {BinaryData::_39_Deepwell_Union_preset, BinaryData::_39_Deepwell_Union_presetSize},
    {BinaryData::_40_Fuzz_Face_preset, BinaryData::_40_Fuzz_Face_presetSize},
    {BinaryData::_41_Big_Muff_Pi_preset, BinaryData::_41_Big_Muff_Pi_presetSize},
    {BinaryData::_42_Pignose_preset, BinaryData::_42_Pignose_presetSize},
    {BinaryData::_43_MXR_preset, BinaryData::_43_MXR_presetSize},
    {BinaryData::_44_Tele_Simulator_preset, BinaryData::_44_Tele_Simulator_presetSize},
    {BinaryData::_45_American_Woman_preset, BinaryData::_45_American_Woman_presetSize},
    {BinaryData::_46_Quarry_Larks_preset, BinaryData::_46_Quarry_Larks_presetSize},
    {BinaryData::_47_Hiwatt_preset, BinaryData::_47_Hiwatt_presetSize},
    {BinaryData::_48_Neon_Harrowfield_preset, BinaryData::_48_Neon_Harrowfield_presetSize},
    {BinaryData::_49_Speaker_Sim_preset, BinaryData::_49_Speaker_Sim_presetSize},
    {BinaryData::Glimmox_Ostrine_Start_preset, BinaryData::Glimmox_Ostrine_Start_presetSize},
    {BinaryData::Glimmox_KRX1_Start_preset, BinaryData::Glimmox_KRX1_Start_presetSize},
    {BinaryData::Ostrine_Brit_Lead_preset, BinaryData::Ostrine_Brit_Lead_presetSize},
    {BinaryData::Ostrine_Brit_Rythm_preset, BinaryData::Ostrine_Brit_Rythm_presetSize},
    {BinaryData::Ostrine_Cali_Lead_preset, BinaryData::Ostrine_Cali_Lead_presetSize},
    {BinaryData::Ostrine_Cali_Rythm_preset, BinaryData::Ostrine_Cali_Rythm_presetSize},
    {BinaryData::Ostrine_Tweed_Lead_preset, BinaryData::Ostrine_Tweed_Lead_presetSize},
    {BinaryData::Ostrine_Tweed_Rythm_preset, BinaryData::Ostrine_Tweed_Rythm_presetSize},
    {BinaryData::KRX_AWoman_preset, BinaryData::KRX_AWoman_presetSize},
    {BinaryData::KRXFunk_preset, BinaryData::KRXFunk_presetSize},
    {BinaryData::KRXPedal_preset, BinaryData::KRXPedal_presetSize},
    {BinaryData::KRXTwin_preset, BinaryData::KRXTwin_presetSize},
}};

// Menu item 47 shows the band's full name, longer than the preset's title.
constexpr int bandItemId = 47;
// This text replaces the manager's name only for the item whose id is bandItemId, which falls in
// the fourth hardware submenu's range, 42 to 51.
constexpr const char* bandItemText = "35 The Low Tidemarks";

// firstId and lastId are inclusive menu ids, and a menu id is the factory index plus one, so id 13
// is embeddedPresets[12].
struct Submenu
{
    const char* title;
    int firstId;
    int lastId;
};

// Together with ids 1–12 at the top and the talent ranges 62–73, these contiguous ranges (13–61)
// cover all 73 ids exactly once. Adding a preset means extending a range and the array together.
const std::array<Submenu, 5> hardwareSubmenus{{
    {"Marshall", 13, 21},
    {"Fender", 22, 31},
    {"Mesa Boogie", 32, 41},
    {"Bass", 42, 51},
    {"Misc", 52, 61},
}};

// One submenu per player, titled with the player's name.
const std::array<Submenu, 2> talentSubmenus{{
    {"Glimmox", 62, 63},
    {"Orrin Vasquelle", 64, 73},
}};

// Menu ids are 1-based while getFactoryPresetName takes a 0-based index, so id 1 shows preset 0.
// The loop is inclusive, and it adds nothing when firstId is greater than lastId.
void addPresetItems(juce::PopupMenu& menu, const QVFactoryPresets& factory, int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        menu.addItem(id,
                     id == bandItemId ? juce::String(bandItemText) : factory.getFactoryPresetName(id - 1));
}

// The template over the array size lets the five-entry and two-entry submenu tables share one
// builder.
template <size_t count>
juce::PopupMenu submenusOf(const std::array<Submenu, count>& submenus, const QVFactoryPresets& factory)
{
    juce::PopupMenu menu;
    for (const auto& submenu : submenus)
    {
        // Each submenu is filled completely before it is added to the parent menu.
        juce::PopupMenu items;
        addPresetItems(items, factory, submenu.firstId, submenu.lastId);
        menu.addSubMenu(submenu.title, items);
    }
    return menu;
}
} // namespace

// The texts are returned in embeddedPresets order, so text i belongs to menu id i + 1.
// createStringFromData reads the bytes as UTF-8 unless a byte-order mark says otherwise.
juce::StringArray PluginProcessor::getFactoryPresets()
{
    juce::StringArray texts;
    for (const auto& preset : embeddedPresets)
        texts.add(juce::String::createStringFromData(preset.data, preset.size));
    return texts;
}

juce::PopupMenu PluginProcessor::getFactoryMenu()
{
    // The titles come from the preset manager, which start-up fills before asking for
    // the menu.
    jassert(presetManager != nullptr);
    // jassert does nothing in release builds, so this check is what keeps a null manager from
    // being used; the caller then gets an empty menu.
    if (presetManager == nullptr)
        return {};
    const auto& factory = presetManager->factoryPresets;

    juce::PopupMenu menu;
    // The two default presets, ids 1 and 2, sit directly in the top level, ahead of the submenus.
    addPresetItems(menu, factory, 1, 2);
    juce::PopupMenu factoryItems;
    // Ids 3 to 12 form the "Factory" submenu.
    addPresetItems(factoryItems, factory, 3, 12);
    menu.addSubMenu("Factory", factoryItems);
    menu.addSubMenu("KRX-1 Hardware Factory", submenusOf(hardwareSubmenus, factory));
    // The top-level submenus follow in factory-index order, so the menu reads in the same order as
    // embeddedPresets.
    menu.addSubMenu("Talents", submenusOf(talentSubmenus, factory));
    return menu;
}
