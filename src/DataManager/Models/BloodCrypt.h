/*
 * Plain records for the crypt's catalog and for the replies to a purchase and an exchange, with no
 * logic beyond listing their fields for the mapper. The catalog holds entries, and an entry nests
 * its evolution stages and its soul fragment.
 */
#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
// BloodLinkedProgression uses this record for its evolution path too, so a change here reaches
// both.
struct BloodCryptEvolutionStage
{
    /// Of the stage's character type.
    std::string id;
    std::string name;
    std::string rarity;
    // Unset is distinct from stage 0, so test it before use.
    std::optional<int> stage;
    std::optional<int> maxStage;
    RECORD_FIELDS(id, name, rarity, stage, maxStage)
};

struct BloodCryptSoulFragment
{
    /// Of the fragment's item type.
    std::string id;
    std::string name;
    int exchangePrice = 0;
    int balance = 0;
    RECORD_FIELDS(id, name, exchangePrice, balance)
};

/// One blood-linked path that the crypt offers.
struct BloodCryptEntry
{
    std::string bloodLinkedPath;
    bool owned = false;
    std::string ownedCharacterId;
    // May be unset, like soulFragment below; evolutionPath instead shows absence by being empty.
    std::optional<BloodCryptEvolutionStage> startingCharacter;
    std::vector<BloodCryptEvolutionStage> evolutionPath;
    int bloodRelicPrice = 0;
    std::optional<BloodCryptSoulFragment> soulFragment;
    // A new member must be added to this list as well as declared, or the mapper does not see it.
    RECORD_FIELDS(bloodLinkedPath, owned, ownedCharacterId, startingCharacter, evolutionPath, bloodRelicPrice,
                  soulFragment)
};

struct BloodCryptCatalog
{
    // Held by pointer, unlike the other nested records here.
    std::vector<Ptr<BloodCryptEntry>> entries;
    std::string bloodRelicId;
    std::string bloodRelicName;
    int bloodRelicBalance = 0;
    int gold = 0;
    RECORD_FIELDS(entries, bloodRelicId, bloodRelicName, bloodRelicBalance, gold)
};

struct BloodCryptPurchaseResult
{
    std::string characterId;
    std::string characterName;
    std::string bloodLinkedPath;
    std::optional<int> stage;
    int bloodRelicCost = 0;
    int bloodRelicBalance = 0;
    RECORD_FIELDS(characterId, characterName, bloodLinkedPath, stage, bloodRelicCost, bloodRelicBalance)
};

struct BloodCryptExchangeResult
{
    std::string bloodLinkedPath;
    std::string soulFragmentId;
    std::string soulFragmentName;
    int quantity = 0;
    int exchangePrice = 0;
    // A field of its own beside quantity and exchangePrice; nothing here computes it from them.
    int bloodRelicCost = 0;
    int bloodRelicBalance = 0;
    int soulFragmentBalance = 0;
    RECORD_FIELDS(bloodLinkedPath, soulFragmentId, soulFragmentName, quantity, exchangePrice, bloodRelicCost,
                  bloodRelicBalance, soulFragmentBalance)
};
} // namespace Vessalin
