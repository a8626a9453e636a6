/*
 * Prepares a campaign: it shows the chosen biome, lists the player's brigades and draws the
 * selected one. Show fills the dropdown through LoadBrigades, and both the default and later
 * choices pass through SelectBrigade, which stores the choice for other scenes. Start then hands
 * the biome's campaign and the brigade to CampaignSelectSceneController.
 */
#include "Scenes/CampaignSelectScene/AdventurePrep.h"

#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CampaignSelectScene/CampaignSelectSceneController.h"
#include "Scenes/Formation/BrigadeView.h"
#include "Scenes/WorldMaps/RestorePoint.h"
#include "Scenes/WorldMaps/WorldDatabase.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(AdventurePrep);

void AdventurePrep::OnCreated()
{
    backButton.OnClick(this, &AdventurePrep::Hide);
    startButton.OnClick(this, &AdventurePrep::Start);
    brigadeDropdown.OnValueChanged(this, &AdventurePrep::SelectBrigade);
    bandButton.OnClick(this, [this] {
        if (selectedBrigade)
            CampaignSelectSceneController::Instance()->OpenBand();
    });
}

Task<> AdventurePrep::Show(const BiomeSO& biome)
{
    Self().Show();
    selectedBiome = biome;
    areaNameText.SetText(biome.name);
    const auto* area = WorldDatabase::Instance()->GetArea(biome.campaignId);
    // An area missing from the database gets the general campaign backdrop.
    areaImage.SetSprite(Sprite::Named(area ? area->sprite : "Backdrops/Campaign"));
    return LoadBrigades();
}

Task<> AdventurePrep::LoadBrigades()
{
    brigades = UserDataManager::Instance()->Brigades().Values();
    BuildDropdown();
    // Stays null when there are no brigades, and then the band and start buttons do nothing.
    selectedBrigade = nullptr;
    // Falls back to the first brigade. With an empty list, 0 is out of range and SelectBrigade
    // returns at once.
    const int index = IndexOf(SecureStorage::LoadCurrentCampaignBrigadeID()).value_or(0);
    brigadeDropdown.SetValueWithoutNotify(index);
    return SelectBrigade(index);
}

void AdventurePrep::BuildDropdown() const
{
    std::vector<std::string> names;
    // Counts unnamed brigades alone: an unnamed one, "Wolves" and another unnamed one become
    // "Brigade 1", "Wolves" and "Brigade 2". The name is written to the brigade object itself, not
    // just to the list.
    int unnamed = 0;
    for (const auto& brigade : brigades)
    {
        if (brigade->name.empty())
            brigade->name = fmt::format("Brigade {}", ++unnamed);
        names.push_back(brigade->name);
    }
    brigadeDropdown.SetOptions(std::move(names));
}

std::optional<int> AdventurePrep::IndexOf(const std::string& brigadeId) const
{
    const auto found = std::ranges::find(brigades, brigadeId, &Brigade::id);
    return found == brigades.end() ? std::nullopt : std::optional(static_cast<int>(found - brigades.begin()));
}

void AdventurePrep::SelectBrigadeById(const std::string& brigadeId) const
{
    // Uses the notifying setter, so that the dropdown's handler selects and draws the brigade.
    if (const auto index = IndexOf(brigadeId))
        brigadeDropdown.SetValue(*index);
}

Task<> AdventurePrep::SelectBrigade(int index)
{
    if (index < 0 || index >= std::ssize(brigades))
        co_return;
    selectedBrigade = brigades[index];
    // Recorded before drawing, so the choice is kept even if the player leaves while the view
    // still renders.
    RestorePoint::Record(&CampaignRestorePoint::brigadeId, selectedBrigade->id);
    SecureStorage::SaveCurrentCampaignBrigadeID(selectedBrigade->id);
    SecureStorage::SaveCurrentBrigadeID(selectedBrigade->id);
    co_await brigadeView->Render(BrigadeRenderMapper::FromFormation(BrigadeRuntimeState::TryBuild(*selectedBrigade)));
}

Task<> AdventurePrep::Start()
{
    if (!selectedBrigade)
        co_return;
    // Blocks a second start while the request runs. The guard enables the button again however the
    // coroutine ends, so a failed start can be retried.
    startButton.SetInteractable(false);
    const Finally restore([this] { startButton.SetInteractable(true); });
    co_await CampaignSelectSceneController::Instance()->StartCampaign(selectedBiome.campaignId, selectedBrigade->id);
}
} // namespace Vessalin
