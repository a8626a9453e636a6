#pragma once

#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"

#include <array>

namespace Vessalin
{
/// The item that raises one stat, and where a character counts those it has taken.
struct Crystal
{
    CrystalType type;
    std::string_view itemDataId;
    int PlayerCharacter::* applied;
};

inline constexpr std::array<Crystal, 5> Crystals{{
    {CrystalType::HP, "d0330be3-5cd7-4ba5-b15a-a6413f749a4f", &PlayerCharacter::hp_crystals},
    {CrystalType::ATK, "34555688-78e0-4f15-94de-edd23bd57552", &PlayerCharacter::atk_crystals},
    {CrystalType::DEF, "88e2ca2f-a6b7-4ef4-9cd2-6bc5e1e07e29", &PlayerCharacter::def_crystals},
    {CrystalType::WIS, "2c81b7dc-6366-44b2-b49f-f1754f092bea", &PlayerCharacter::wis_crystals},
    {CrystalType::AGI, "b76a6950-dc80-4d24-8b01-5ed83c4a8173", &PlayerCharacter::agi_crystals},
}};
} // namespace Vessalin
