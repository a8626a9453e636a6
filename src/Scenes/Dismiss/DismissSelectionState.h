/*
 * Describes a selection of familiars to dismiss, valid from one seed upwards, and the id entry
 * sent for each of them.
 */
#pragma once

#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
struct DismissedCharacter
{
    std::string id;
    RECORD_FIELDS(id)
};

/// Has seeds only.
struct DismissSelectionState : RitualSelection
{
    int Worth() const;
    std::vector<DismissedCharacter> ToRequest() const;

    bool IsValid() const override { return !seeds.empty(); }
    ConfirmationTerms Terms(int gold) const override;
};
} // namespace Vessalin
