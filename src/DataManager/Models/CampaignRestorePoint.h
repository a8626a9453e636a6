#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// The last choice on the campaign selection screen, which reopens on it.
struct CampaignRestorePoint
{
    std::string regionId;
    std::string areaId;
    std::string campaignId;
    std::string brigadeId;
    RECORD_FIELDS(regionId, areaId, campaignId, brigadeId)
};
} // namespace Vessalin
