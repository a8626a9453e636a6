#pragma once

#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"

/// What an item's effects say about where and on whom it can be used.
namespace Vessalin::ItemExtensions
{
struct UseContext
{
    bool isInCampaign = false;
    bool energyIsFull = false;
    bool moraleIsFull = false;
};

bool RequiresSingleFamiliarTarget(const ItemData& item);
bool HasUsableEffects(const ItemData& item);
bool HasCampaignEffects(const ItemData& item);
bool HasConvertFamiliarEffect(const ItemData& item);

/// Whether an inventory row offers "Use".
bool CanUse(const ItemData& item, int count, UseContext context);
bool CanAimAt(const ItemData& item, const PlayerCharacter& character);
} // namespace Vessalin::ItemExtensions
