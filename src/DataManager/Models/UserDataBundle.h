/*
 * Gathers a player's whole state in one document, and keeps the client's own flags in a second
 * bundle. Those flags refer to characters and brigades by id, not by pointer, so they do not
 * depend on which object currently holds a record.
 */
#pragma once

#include "DataManager/Models/Brigade.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "DataManager/Models/User.h"

namespace Vessalin
{
/// The player's state: the backend's sync document, and the cache file.
struct UserDataBundle
{
    // Qualified because the member has the same name as its type.
    Ptr<Vessalin::User> User;
    Ptr<UserProfile> Profile;
    std::vector<Ptr<UserStat>> Stats;
    std::vector<Ptr<PlayerCharacter>> Characters;
    std::vector<Ptr<UserItem>> Inventory;
    std::vector<Ptr<Brigade>> Brigades;

    // Mapped by hand because the keys differ from the member names: `Inventory`, for one, goes
    // under `user_items`.
    void Fields(auto& map)
    {
        map("user_data", User);
        map("user_profile", Profile);
        map("user_stats", Stats);
        map("player_characters", Characters);
        map("user_items", Inventory);
        map("brigades", Brigades);
    }
};

// Flags that only the client knows.

struct PlayerCharacterLocalState
{
    std::string characterId;
    bool isInCampaign = false;
    bool isLocked = false;
    RECORD_FIELDS(characterId, isInCampaign, isLocked)
};

struct BrigadeLocalState
{
    std::string brigadeId;
    bool isInCampaign = false;
    bool isPvp = false;
    RECORD_FIELDS(brigadeId, isInCampaign, isPvp)
};

struct LocalStateBundle
{
    std::vector<PlayerCharacterLocalState> Characters;
    std::vector<BrigadeLocalState> Brigades;
    RECORD_FIELDS(Characters, Brigades)
};
} // namespace Vessalin
