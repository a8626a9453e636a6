#pragma once

#include "Engine/Record.h"
#include "Engine/SceneObject.h"

#include <set>

namespace Vessalin
{
struct BiomeSO;

struct CareerData
{
    std::vector<std::string> completed_campaign_ids;
    std::string active_campaign_id;
    std::string next_campaign_id;
    RECORD_FIELDS(completed_campaign_ids, active_campaign_id, next_campaign_id)
};

/// Which campaigns the player has completed, is on and should play next.
class CareerManager : public SceneObject, public Single<CareerManager>
{
public:
    Task<> LoadCareer();
    /// Null before the first load and after a failed one.
    const Ptr<CareerData>& Career() const { return career; }

    /// By the last load that succeeded.
    bool IsCompleted(const std::string& campaignId) const { return completedIds.contains(campaignId); }
    bool IsActive(const std::string& campaignId) const { return career && career->active_campaign_id == campaignId; }
    bool IsNext(const std::string& campaignId) const { return career && career->next_campaign_id == campaignId; }
    const BiomeSO* ActiveBiome() const;
    const BiomeSO* NextBiome() const;

private:
    void OnCreated() override;

    Ptr<CareerData> career;
    std::set<std::string> completedIds;
};
} // namespace Vessalin
