/*
 * Compares candidates by level or by rarity, with character_data_id as the tie-breaker, in the
 * form that a sort expects.
 */
#include "Scenes/Helpers/SelectorOrder.h"

namespace Vessalin::SelectorOrder
{
namespace
{
constexpr int UnknownRank = 7;

bool Precedes(int keyOfA, int keyOfB, const Candidate& a, const Candidate& b)
{
    return keyOfA != keyOfB ? keyOfA < keyOfB : a.character->character_data_id < b.character->character_data_id;
}
} // namespace

int GetRarityValue(Rarity rarity)
{
    if (rarity < Rarity::Common || rarity > Rarity::Hero)
        return UnknownRank;
    // The subtraction turns the enum's order around, so that a higher rarity gets a smaller rank.
    return UnknownRank - static_cast<int>(rarity == Rarity::Hero ? Rarity::Epic : rarity);
}

bool LowestLevelFirst(const Candidate& a, const Candidate& b)
{
    return Precedes(a.character->level, b.character->level, a, b);
}

bool HighestLevelFirst(const Candidate& a, const Candidate& b)
{
    // Swapping the arguments reverses the tie-break too: equal levels stand by descending
    // character_data_id.
    return LowestLevelFirst(b, a);
}

bool RarestFirst(const Candidate& a, const Candidate& b)
{
    return Precedes(GetRarityValue(a.data->rarity), GetRarityValue(b.data->rarity), a, b);
}

bool CommonestFirst(const Candidate& a, const Candidate& b)
{
    // Negating only the keys reverses the ranks but keeps ties in ascending character_data_id
    // order.
    return Precedes(-GetRarityValue(a.data->rarity), -GetRarityValue(b.data->rarity), a, b);
}
} // namespace Vessalin::SelectorOrder
