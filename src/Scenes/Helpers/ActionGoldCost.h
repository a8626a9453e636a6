#pragma once

namespace Vessalin
{
/// What the backend charges for the rituals.
namespace ActionGoldCost
{
/// For each point of the evolving character's rarity.
inline constexpr int Evolve = 2000;
/// For each seed.
inline constexpr int Vessalin = 300;
inline constexpr int AddSkill = 100000;
} // namespace ActionGoldCost
} // namespace Vessalin
