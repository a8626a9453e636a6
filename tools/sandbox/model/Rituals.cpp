/*
 * Checks which characters may take part in a ritual and removes those that are given up. Consume
 * goes through Subject, so ownership and the ban on blood-linked familiars hold for both roles.
 */
#include "sandbox/model/Rituals.h"

#include "sandbox/model/Characters.h"

namespace Sandbox::Rituals
{
Json& Subject(World& world, const std::string& accountId, const std::string& characterId)
{
    auto& character = Characters::Owned(world, accountId, characterId);
    if (Characters::TypeOf(character).at("is_blood_linked"))
        throw Refusal("Blood-linked familiars take part in no ritual");
    return character;
}

Json Consume(World& world, const std::string& accountId, const std::string& characterId, const std::string& subjectId)
{
    // A copy, because Remove erases the row and the caller still gets the record.
    auto character = Subject(world, accountId, characterId);
    if (characterId == subjectId || Characters::TypeOf(character).at("rarity") == Content::Hero)
        throw Refusal("This character cannot be given up");
    Characters::Remove(world, characterId);
    return character;
}
} // namespace Sandbox::Rituals
