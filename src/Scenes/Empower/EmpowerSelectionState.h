#pragma once

#include "DataManager/Models/User.h"
#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
struct CrystalAmount
{
    std::string userItem_id;
    int amount = 0;
    RECORD_FIELDS(userItem_id, amount)
};

struct EmpowerRequest
{
    std::string character_id;
    std::vector<CrystalAmount> crystals;
    RECORD_FIELDS(character_id, crystals)
};

/// The spawn and, in place of seeds, crystals.
struct EmpowerSelectionState : RitualSelection
{
    /// Both in one ritual, and of one type in one character.
    static constexpr int MAX_CRYSTALS = 10;

    enum class Outcome
    {
        Added,
        Refused,
        TypeIsFull,
    };

    /// Another character starts without crystals.
    void SetCharacter(Candidate candidate);
    Outcome AddCrystal(const Ptr<const UserItem>& item);
    void RemoveCrystal(const UserItem& item);
    int GetSelectedAmount(const UserItem& item) const { return selectedAmounts.Get(item.id); }
    int TotalSelected() const { return static_cast<int>(units.size()); }
    /// 0 without a spawn, and for an item that is no crystal.
    int GetAppliedCrystalCount(std::string_view itemDataId) const;
    EmpowerRequest ToRequest() const;

    bool IsValid() const override { return spawn && !units.empty(); }
    ConfirmationTerms Terms(int) const override { return {.message = "Apply Crystals?"}; }

    /// By the stack's id; never 0.
    OrderedMap<std::string, int> selectedAmounts;
    /// The stack of each unit, in the order chosen.
    std::vector<Ptr<const UserItem>> units;
};
} // namespace Vessalin
