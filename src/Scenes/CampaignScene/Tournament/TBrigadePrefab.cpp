#include "Scenes/CampaignScene/Tournament/TBrigadePrefab.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/Formation/BrigadeView.h"

namespace Vessalin
{
namespace
{
/// The name the backend gives the players it makes up.
constexpr std::string_view StandIn = "Tournament";
constexpr int GuestNumbers = 10000;

std::string GuestName()
{
    return fmt::format("Guest_{}", Random::Range(0, GuestNumbers));
}

std::string LevelText(int level)
{
    return fmt::format("Level: {}", level);
}
} // namespace

REGISTER_SCENE_OBJECT(TBrigadePrefab);

void TBrigadePrefab::Setup(BrigadeRenderState brigadeState, const std::string& username, int level)
{
    brigadeView->Render(std::move(brigadeState));
    usernameText.SetText(username.empty() ? GuestName() : username);
    levelText.SetText(LevelText(level));
    if (username != StandIn)
        return;

    // A stand-in is as strong as its hero; only the characters that have loaded by now can tell.
    usernameText.SetText(GuestName());
    for (const auto& slot : brigadeView->GetSlots())
    {
        const auto character = slot->GetPlayerCharacter();
        const auto data =
            character ? StaticDataManager::Instance()->Characters().Get(character->character_data_id) : nullptr;
        if (data && data->rarity == Rarity::Hero)
            return levelText.SetText(LevelText(character->level));
    }
}
} // namespace Vessalin
