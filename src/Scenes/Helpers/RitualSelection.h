#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/etc/ISelectionState.h"

namespace Vessalin
{
/// An owned character together with its type; either both are there or neither.
struct Candidate
{
    explicit operator bool() const { return character != nullptr; }
    /// The same character, or both nobody.
    bool operator==(const Candidate& other) const { return character == other.character; }
    const std::string& Id() const { return character->id; }

    Ptr<const PlayerCharacter> character;
    Ptr<const CharacterData> data;
};

/// What all rituals choose: the spawn, which is upgraded, and the seeds, which are consumed.
struct RitualSelection : ISelectionState
{
    /// Another spawn starts without seeds.
    void SetSpawn(Candidate candidate);
    void RemoveSeed(const Candidate& candidate);
    /// False when the ritual takes no such seed, or has it already.
    virtual bool AddSeed(const Candidate& candidate);
    /// For the rituals that take many seeds: adds it, or removes it when it is chosen again.
    void ToggleSeed(const Candidate& candidate);
    /// For the rituals that take one seed: replaces it, or removes it when it is chosen again.
    void ToggleOnlySeed(const Candidate& candidate);
    bool IsSeed(const Candidate& candidate) const;
    /// Nobody when there are fewer seeds.
    Candidate Seed(std::size_t position = 0) const;

    /// Whether the player may go on to the confirmation.
    virtual bool IsComplete() const { return IsValid(); }
    virtual int Cost() const { return 0; }

    Candidate spawn;
    /// In the order chosen.
    std::vector<Candidate> seeds;

protected:
    /// Allowed when the gold covers the cost.
    ConfirmationTerms PaidTerms(std::string message, int gold) const;
};
} // namespace Vessalin
