#pragma once

#include "Engine/Record.h"

// The backend spells the bazaar with one "a" after the "z", and so do its records.

namespace Vessalin
{
/// Whether a search looks at what offers give or at what they ask for.
NAMED_ENUM(OfferSide, offered, requested);

struct BazarOfferEntrySummary
{
    std::string id;
    /// What the seller gives, as opposed to a term.
    bool is_offered = false;
    bool is_character = false;
    std::string itemData_id;
    std::string characterData_id;
    std::string playerCharacter_id;
    std::optional<int> amount;
    RECORD_FIELDS(id, is_offered, is_character, itemData_id, characterData_id, playerCharacter_id, amount)
};

struct BazarOfferSummary
{
    /// Null when the offer gives nothing.
    const BazarOfferEntrySummary* Offered() const
    {
        for (const auto& entry : entries)
            if (entry.is_offered)
                return &entry;
        return nullptr;
    }

    /// The terms, in the seller's order.
    std::vector<BazarOfferEntrySummary> Requested() const
    {
        auto terms = entries;
        std::erase_if(terms, [](const auto& entry) { return entry.is_offered; });
        return terms;
    }

    std::string id;
    std::string seller_id;
    std::string status;
    DateTime created_at;
    DateTime expires_at;
    std::vector<BazarOfferEntrySummary> entries;
    RECORD_FIELDS(id, seller_id, status, created_at, expires_at, entries)
};

struct BazarOfferEntry
{
    bool is_offered = false;
    bool is_character = false;
    std::string itemData_id;
    std::string characterData_id;
    std::optional<int> amount;
    RECORD_FIELDS(is_offered, is_character, itemData_id, characterData_id, amount)
};

/// The reply to creating an offer.
struct BazarOffer
{
    std::string id;
    std::string seller_id;
    std::string status;
    DateTime created_at;
    DateTime expires_at;
    std::vector<BazarOfferEntry> entries;
    RECORD_FIELDS(id, seller_id, status, created_at, expires_at, entries)
};

struct CreateBazarOfferEntry
{
    /// Always false: the list in which an entry stands tells what it is.
    bool is_offered = false;
    bool is_character = false;
    std::optional<std::string> itemData_id;
    std::optional<std::string> playerCharacter_id;
    std::optional<std::string> characterData_id;
    std::optional<int> amount;
    RECORD_FIELDS(is_offered, is_character, itemData_id, playerCharacter_id, characterData_id, amount)
};

struct CreateBazarOffer
{
    std::vector<CreateBazarOfferEntry> offered_entries;
    std::vector<CreateBazarOfferEntry> requested_entries;
    RECORD_FIELDS(offered_entries, requested_entries)
};

struct AcceptBazarOfferRequest
{
    /// One of the buyer's characters for each character term, in the terms' order.
    std::vector<std::string> requested_character_ids;
    RECORD_FIELDS(requested_character_ids)
};
} // namespace Vessalin
