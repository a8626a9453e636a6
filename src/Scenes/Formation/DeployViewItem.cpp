/*
 * Fills one item of the swap panel from the player's record of a character and the static data of
 * its type. If either is missing, Setup returns before it changes a widget.
 */
#include "Scenes/Formation/DeployViewItem.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(DeployViewItem);

namespace
{
constexpr Color DeployedTint{0.5F, 0.5F, 0.5F, 1};
constexpr Color ReserveTint{1, 0, 0, 1};
} // namespace

void DeployViewItem::Setup(const std::string& characterId, bool isActive)
{
    const auto character = UserDataManager::Instance()->GetCharacter(characterId);
    if (!character)
        return;
    const auto data = StaticDataManager::Instance()->Characters().Get(character->character_data_id);
    if (!data)
    {
        Log::Error("DeployViewItem.Bind: character_data_id {} not found in StaticDataManager.Characters",
                   character->character_data_id);
        return;
    }

    // Not awaited, so the texts and bars below are filled without waiting for the portrait.
    portrait->Show(data);
    const auto& stats = character->Stats();
    characterNameText.SetText(data->name);
    levelText.SetText(fmt::format("{}/{}", character->level, CharacterData::GetMaxLevelForRarity(data->rarity)));
    // The experience still missing, widened before the subtraction: 500 needed and 120 gained
    // shows 380.
    xpleftText.SetNumber(static_cast<long long>(character->xp_to_next_level) - character->experience);
    XPSlider.SetFill(character->experience, character->xp_to_next_level);
    currentHPText.SetText(fmt::format("{}/{}", stats.currentHP, stats.HP));
    HPSlider.SetFill(stats.currentHP, stats.HP);

    deployedImage.SetActive(isActive);
    // The character already in front cannot be chosen: its button is off and tinted grey, while
    // the reserve's is on and tinted red.
    assignButton.SetInteractable(!isActive);
    assignImage.SetColor(isActive ? DeployedTint : ReserveTint);
}
} // namespace Vessalin
