#pragma once

#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
struct EnhanceRequest
{
    std::string base_character_id;
    std::vector<std::string> seed_character_ids;
    RECORD_FIELDS(base_character_id, seed_character_ids)
};

struct EnhanceSelectionState : RitualSelection
{
    static constexpr std::size_t MAX_SEEDS = 8;

    /// False without a spawn, without room, and for a character that is in the ritual already.
    bool AddSeed(const Candidate& candidate) override;
    /// An estimate for the player; the backend works out the real gain.
    int CalculateXP(const Candidate& seed) const;
    int TotalXP() const;
    EnhanceRequest ToRequest() const;

    bool IsValid() const override { return static_cast<bool>(spawn); }
    bool IsComplete() const override { return spawn && !seeds.empty(); }
    int Cost() const override;
    ConfirmationTerms Terms(int gold) const override { return PaidTerms("Form Vessalin bond?", gold); }
};
} // namespace Vessalin
