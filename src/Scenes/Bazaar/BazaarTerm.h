#pragma once

#include "DataManager/Models/Bazar.h"
#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"

namespace Vessalin
{
enum class BazaarTermType
{
    Character,
    Item,
};

/// One thing that an offer asks for: a character of a type, or an amount of an item.
struct BazaarTerm
{
    CreateBazarOfferEntry ToEntry() const;

    bool isCharacter = false;
    Ptr<const CharacterData> character;
    Ptr<const ItemData> item;
    int amount = 1;
    /// These two are filled only for an offer that the player may accept.
    bool owned = false;
    std::string ownedText;
};

/// The offer that the player is composing.
struct BazaarOfferBuilder
{
    /// Nothing without an offered character.
    std::optional<CreateBazarOffer> Build() const;

    Ptr<const PlayerCharacter> OfferedCharacter;
    /// One for each slot, in order; the empty ones are left out of the offer.
    std::vector<std::optional<BazaarTerm>> RequestedTerms;
};

namespace BazaarTermFactory
{
/// Nothing, with an error in the log, when the entry's static record is missing.
std::optional<BazaarTerm> FromEntry(const BazarOfferEntrySummary& entry);
} // namespace BazaarTermFactory

namespace BazaarOfferHelper
{
/// Whether the player holds all that the offer asks for. Every owned character counts, locked or not.
bool CanFulfill(const BazarOfferSummary& offer);
} // namespace BazaarOfferHelper
} // namespace Vessalin
