/*
 * Fills the panel for one area: Show copies the area's biomes, lists them in the dropdown and
 * selects the first, and a valid selection starts a request for that biome's enemies. Dropdown
 * positions are indexes into the copied biomes, so the two must be replaced together.
 */
#include "Scenes/CampaignSelectScene/ZoneSelection.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/CampaignSelectScene/CampaignSelectSceneController.h"
#include "Scenes/WorldMaps/CareerManager.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
namespace
{
struct EnemyResponse
{
    std::string characterData_id;
    RECORD_FIELDS(characterData_id)
};
} // namespace

REGISTER_SCENE_OBJECT(ZoneSelection);

void ZoneSelection::OnCreated()
{
    cancelButton.OnClick(this, &ZoneSelection::Hide);
    zoneDropdown.OnValueChanged(this, &ZoneSelection::SelectBiome);
    startButton.OnClick(this, [this] {
        if (selectedBiome)
            CampaignSelectSceneController::Instance()->PrepareAdventure(*selectedBiome);
    });
}

void ZoneSelection::Show(const AreaSO& area)
{
    Self().Show();
    areaNameText.SetText(area.name);
    areaImage.SetSprite(Sprite::Named(area.sprite));
    biomes = area.biomes;
    BuildDropdown();
    SelectBiome(0);
}

void ZoneSelection::BuildDropdown() const
{
    std::vector<std::string> names;
    names.reserve(biomes.size());
    for (const auto& biome : biomes)
        names.push_back(biome.name + (CareerManager::Instance()->IsCompleted(biome.campaignId) ? " (Completed)" : ""));
    zoneDropdown.SetOptions(std::move(names));
    // Without a notification, because Show selects the first biome itself right after this;
    // notifying as well would request the enemies twice.
    zoneDropdown.SetValueWithoutNotify(0);
}

void ZoneSelection::SelectBiome(int index)
{
    if (index < 0 || index >= std::ssize(biomes))
        return;
    selectedBiome = biomes[index];
    RefreshEnemies(selectedBiome->campaignId);
}

Task<> ZoneSelection::RefreshEnemies(std::string campaignId)
{
    // The number is taken before the first wait. If a second biome is chosen while the first still
    // loads, the first call holds 1 while previews is 2, so it draws nothing even when its answers
    // arrive last.
    const int preview = ++previews;
    contentTransform.DestroyChildren();
    const auto enemies = co_await SafeTask::Run(
        ApiClient::Instance()->GetAsync<std::vector<EnemyResponse>>({"/campaigns/{}/enemies", campaignId}));
    if (!enemies)
        co_return;

    // Faces are drawn in the order of the response, whichever picture loads first. An enemy whose
    // id has no character data is left out.
    std::vector<Task<Sprite>> portraits;
    for (const auto& enemy : *enemies)
        if (const auto data = StaticDataManager::Instance()->Characters().Get(enemy.characterData_id))
            portraits.push_back(MediaManager::Instance()->LoadCharacterSpriteAsSprite(data));
    co_await WhenAll(portraits);
    if (preview != previews)
        co_return;
    for (const auto& portrait : portraits)
        Instantiate<ZoomedHeadUI>(enemyFacePrefab, contentTransform)->SetSprite(portrait.Result());
}
} // namespace Vessalin
