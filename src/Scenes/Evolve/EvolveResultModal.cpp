/*
 * Shows the evolved character and counts its stats up from the spawn's old values. Show picks the
 * bonus from the seed's level and passes the counting to Open as a callable. AnimateStats then
 * builds one row per stat and runs the rows together.
 */
#include "Scenes/Evolve/EvolveResultModal.h"

#include "Scenes/Evolve/StatUIPrefab.h"

#include <array>

namespace Vessalin
{
namespace
{
constexpr int FullLevelBonusPercent = 10;
constexpr int UsualBonusPercent = 5;

// The order here is the order of the rows on screen.
constexpr std::array<std::pair<const char*, int CurrentStats::*>, 5> StatRows{{
    {"HP", &CurrentStats::HP},
    {"ATK", &CurrentStats::ATK},
    {"DEF", &CurrentStats::DEF},
    {"WIS", &CurrentStats::WIS},
    {"AGI", &CurrentStats::AGI},
}};
} // namespace

REGISTER_SCENE_OBJECT(EvolveResultModal);

Task<> EvolveResultModal::Show(const PlayerCharacter& spawn, const Candidate& seed, const PlayerCharacter& newCharacter)
{
    // It is the seed's level that counts, not the spawn's: a seed at the maximum for its rarity
    // gives 10 percent, any other 5.
    const bool fullLevel = seed.character->level == CharacterData::GetMaxLevelForRarity(seed.data->rarity);
    bigBonus.SetActive(fullLevel);
    smallBonus.SetActive(!fullLevel);
    portrait->Show(newCharacter);
    return Open([&] {
        return AnimateStats(spawn.Stats(), newCharacter.Stats(), fullLevel ? FullLevelBonusPercent : UsualBonusPercent);
    });
}

Task<> EvolveResultModal::AnimateStats(CurrentStats before, CurrentStats after, int bonusPercent)
{
    // The modal is reused, so rows from an earlier evolution have to go first.
    contentParent.DestroyChildren();
    std::vector<std::shared_ptr<StatUIPrefab>> rows;
    for (const auto& [name, stat] : StatRows)
        rows.emplace_back(Instantiate<StatUIPrefab>(statPrefab, contentParent))->Setup(name, before.*stat);

    // The rows already show the old values during this pause.
    co_await Delay(globalDelay);
    std::vector<Task<>> counts;
    counts.reserve(StatRows.size());
    // Rows were created in table order, so the running index pairs each stat with its own row.
    for (std::size_t at = 0; const auto& [name, stat] : StatRows)
        counts.push_back(rows[at++]->Animate(before.*stat, after.*stat, bonusPercent));
    co_await WhenAll(std::move(counts));
}
} // namespace Vessalin
