#pragma once

#include "DataManager/Models/ItemData.h"

namespace Vessalin
{
struct ItemUseRequest
{
    /// Unset when the item needs no target.
    std::optional<std::string> target_familiar_id;
    RECORD_FIELDS(target_familiar_id)
};

struct ItemUseEffect
{
    ItemEffectType effect_type{};
    std::string target_id;
    int hp_before = 0;
    int hp_after = 0;
    int old_value = 0;
    int new_value = 0;
    int old_capacity = 0;
    int new_capacity = 0;
    std::vector<std::string> converted_ids;
    RECORD_FIELDS(effect_type, target_id, hp_before, hp_after, old_value, new_value, old_capacity, new_capacity,
                  converted_ids)
};

struct ItemUseResponse
{
    std::string item_id;
    std::string item_name;
    /// At 0 or less the stack is used up.
    int remaining_count = 0;
    std::vector<ItemUseEffect> effects;
    RECORD_FIELDS(item_id, item_name, remaining_count, effects)
};
} // namespace Vessalin
