#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/CampaignScene/CampaignRecords.h"

namespace Vessalin
{
/// Mirrors in the store what the backend has granted, and shows it a popup at a time. Booking comes first, so
/// that nothing is lost when the player leaves with a popup open.
class CampaignRewardService : public SceneObject, public Single<CampaignRewardService>
{
public:
    /// What one popup shows.
    struct Gain
    {
        std::string itemDataId;
        int before = 0;
        int after = 0;
    };

    /// `BookRewards`, then `ShowGains`.
    Task<> HandleRewards(std::vector<RewardEntry> rewards);
    Task<> ShowReward(std::string original_item_id, std::string itemDataId, int amount);
    Task<> ShowCharacterReward(std::string characterId);

    /// Skips the entries without an item or an amount.
    static Task<std::vector<Gain>> BookRewards(std::vector<RewardEntry> rewards);
    /// Ends when the last popup has been closed, and then redraws the header's counts.
    Task<> ShowGains(std::vector<Gain> gains);

    /// Removes the coffers and reliquaries, which last only for one campaign.
    static void ClearChests();

private:
    static Task<> ApplyReward(std::string itemDataId, int amount);
};
} // namespace Vessalin
