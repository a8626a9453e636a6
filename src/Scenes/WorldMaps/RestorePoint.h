#pragma once

#include "DataManager/Models/CampaignRestorePoint.h"

namespace Vessalin::RestorePoint
{
/// An empty one when none is stored, or the stored one cannot be read.
CampaignRestorePoint Load();
/// Stores one field and keeps the others: `Record(&CampaignRestorePoint::areaId, area.id)`.
void Record(std::string CampaignRestorePoint::* field, std::string value);
} // namespace Vessalin::RestorePoint
