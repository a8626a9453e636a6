// The flags of UserDataManager that only the client knows.

#include "DataManager/UserDataManager.h"

namespace Vessalin
{
void UserDataManager::SetCharacterInCampaign(const std::string& characterId, bool value)
{
    StateOfCharacter(characterId).isInCampaign = value;
    FlagsChanged();
}

void UserDataManager::SetCharacterLocked(const std::string& characterId, bool value)
{
    StateOfCharacter(characterId).isLocked = value;
    FlagsChanged();
}

void UserDataManager::ClearCharacterInCampaign()
{
    for (const auto& flags : characterStates.Values())
    {
        if (const auto character = GetCharacter(flags.characterId))
        {
            // Only this flag is reset, so a locked character stays locked. Entries whose character
            // is no longer owned are removed altogether.
            characterStates[flags.characterId].isInCampaign = false;
            character->Heal();
        }
        else
            characterStates.Remove(flags.characterId);
    }
    FlagsChanged();
}

void UserDataManager::SetBrigadeInCampaign(const std::string& brigadeId, bool value)
{
    // The brigade's own flag is set even if the brigade is not in the store; its characters can be
    // flagged only when it is.
    StateOfBrigade(brigadeId).isInCampaign = value;
    if (const auto brigade = GetBrigade(brigadeId))
        for (const auto& assignment : brigade->assignments)
            StateOfCharacter(assignment.playerCharacter_id).isInCampaign = value;
    FlagsChanged();
}

void UserDataManager::ClearBrigadeInCampaign()
{
    // The characters' flags are left alone here; ClearCharacterInCampaign resets those.
    for (auto& [id, flags] : brigadeStates)
        flags.isInCampaign = false;
    FlagsChanged();
}

void UserDataManager::SetBrigadePvp(const std::string& brigadeId, bool value)
{
    // Switching one on first clears all others: with A set, a call for B leaves only B. Switching
    // off touches just the given brigade.
    if (value)
        for (auto& [id, flags] : brigadeStates)
            flags.isPvp = false;
    StateOfBrigade(brigadeId).isPvp = value;
    FlagsChanged();
}

PlayerCharacterLocalState& UserDataManager::StateOfCharacter(const std::string& id)
{
    // Indexing creates the entry on first use. The id is also written into the entry because
    // ClearCharacterInCampaign goes through the values alone and finds the character by it.
    characterStates[id].characterId = id;
    return characterStates[id];
}

BrigadeLocalState& UserDataManager::StateOfBrigade(const std::string& id)
{
    brigadeStates[id].brigadeId = id;
    return brigadeStates[id];
}
} // namespace Vessalin
