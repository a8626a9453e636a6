/*
 * Offers the player's characters as targets for an item and shows each as a row with portrait,
 * level and health. PickFamiliar filters the stored characters through CanAimAt and hands the rest
 * to the base picker, whose result it returns.
 */
#include "Scenes/Items/FamiliarSelectionView.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Items/ItemExtensions.h"

namespace Vessalin
{
/// One row of the picker: who, and how hurt.
class FamiliarSelectionItem : public FamiliarSelectionView::Row
{
    void Show(const Entry& character) override
    {
        const auto data = StaticDataManager::Instance()->TypeOf(*character);
        const auto& stats = character->Stats();
        portrait->Show(data);
        // A character without static data still gets its row, with an empty name, but cannot be
        // picked.
        button.SetInteractable(data != nullptr);
        button.SetText(data ? data->name : "");
        healthSlider.SetFill(stats.currentHP, stats.HP);
        healthText.SetText(fmt::format("{}/{}", stats.currentHP, stats.HP));
        levelText.SetText(fmt::format("LV {}", character->level));
    }

    Ref<CharacterPortrait> portrait = Bind("portrait");
    Slider healthSlider = Bind("healthSlider");
    Label healthText = Bind("healthText");
    Label levelText = Bind("levelText");
};

REGISTER_SCENE_OBJECT(FamiliarSelectionItem);
REGISTER_SCENE_OBJECT(FamiliarSelectionView);

auto FamiliarSelectionView::PickFamiliar(const ItemData& item) -> Task<Entry>
{
    Entries targets;
    // For an item that only restores HP, a character at 30 of 100 is listed, while those at 0 or
    // 100 are left out.
    for (const auto& character : UserDataManager::Instance()->Characters().Values())
        if (ItemExtensions::CanAimAt(item, *character))
            targets.push_back(character);
    return Pick(std::move(targets));
}
} // namespace Vessalin
