#pragma once

#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
/// The orders in which a ritual's tiles can stand. Each tells whether `a` comes before `b`.
namespace SelectorOrder
{
/// 1 for the rarest. Heroes rank with the epic.
int GetRarityValue(Rarity rarity);

bool LowestLevelFirst(const Candidate& a, const Candidate& b);
bool HighestLevelFirst(const Candidate& a, const Candidate& b);
bool RarestFirst(const Candidate& a, const Candidate& b);
bool CommonestFirst(const Candidate& a, const Candidate& b);
} // namespace SelectorOrder
} // namespace Vessalin
