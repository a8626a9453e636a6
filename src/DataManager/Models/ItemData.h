/*
 * Describes item types and what using one does: an item lists its effects, and each effect names
 * its kind, with an amount and a target where these apply.
 */
#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
NAMED_ENUM(ItemType, Crystals, Coins, Chests, Basic, Exclusives, Treasures, Bloodlinked);
NAMED_ENUM(ItemEffectType, RestoreEnergy, RestoreHP, Revive, RestoreMorale, IncreaseCapacity, ConvertFamiliar);
NAMED_ENUM(ItemEffectTarget, SingleFamiliar, AllFamiliars);
NAMED_ENUM(CrystalType, HP, ATK, DEF, WIS, AGI);

struct ItemEffect
{
    ItemEffectType effectType{};
    // Unset when the data gives no amount, which keeps that apart from an amount of 0.
    std::optional<float> value;
    std::optional<ItemEffectTarget> target;
    RECORD_FIELDS(effectType, value, target)
};

/// An item type.
struct ItemData
{
    std::string id;
    std::string item_name;
    std::string description;
    int worth = 0;
    ItemType type{};
    bool tradable = false;
    bool giftable = false;
    std::vector<ItemEffect> itemEffects;
    RECORD_FIELDS(id, item_name, description, worth, type, tradable, giftable, itemEffects)
};
} // namespace Vessalin
