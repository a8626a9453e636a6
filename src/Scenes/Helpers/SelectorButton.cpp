/*
 * Binds a grid tile to a character and raises events carrying that character on a tap or long
 * press.
 */
#include "Scenes/Helpers/SelectorButton.h"

#include "DataManager/UserDataManager.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SelectorButton);

void SelectorButton::OnCreated()
{
    // Copies, since a handler may bind this tile anew.
    button.OnClick(this, [this] { OnClicked.Raise(Candidate(candidate)); });
    button.OnLongPress(this, [this] { OnLongPressed.Raise(Candidate(candidate)); });
}

void SelectorButton::Bind(const Candidate& shown)
{
    // The exchange stores the new candidate and yields the old one, so the portrait is redrawn
    // only when the character type changes; the level has its own label.
    if (std::exchange(candidate, shown).data != shown.data)
        portrait->Show(shown.data);
    button.SetText(shown.data->name);
    levelText.SetText(fmt::format("LV{}", shown.character->level));
    lockImage.SetActive(UserDataManager::Instance()->IsCharacterLocked(shown.Id()));
    campaignImage.SetActive(UserDataManager::Instance()->IsCharacterInCampaign(shown.Id()));
}

void SelectorButton::SetUsed(bool used, bool isSpawn) const
{
    frame.SetActive(used);
    // A used seed gets the frame but not this state.
    button.Set("upgraded", used && isSpawn);
}
} // namespace Vessalin
