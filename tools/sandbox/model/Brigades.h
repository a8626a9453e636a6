#pragma once

#include "sandbox/World.h"

#include <vector>

/// The formations, and the table "brigades", whose rows lack only the formation that `Describe` adds.
namespace Sandbox::Brigades
{
/// "line", "wedge", "valley", "stair" and "fangs". Each lists five front slots from the left ("line-front-1") and
/// then their five reserves ("line-reserve-1").
const std::vector<Json>& Formations();
const Json& Formation(const std::string& formationId);

/// An empty brigade. With an empty owner it suits enemies.
Json& Create(World& world, const std::string& ownerId, const std::string& name,
             const std::string& formationId = "wedge");
Json& Get(World& world, const std::string& brigadeId);
/// Refuses with 404 unless that account owns it.
Json& Owned(World& world, const std::string& accountId, const std::string& brigadeId);
/// The record that the client is sent.
Json Describe(const Json& brigade);

/// Adds one assignment; refuses an unknown or taken slot, and a character that the brigade already holds.
void Assign(World& world, Json& brigade, const std::string& slotId, const std::string& characterId);
/// Replaces all assignments with up to ten: the front from its middle outwards, then the reserve likewise.
void Fill(World& world, Json& brigade, const std::vector<std::string>& characterIds);
/// Takes the character out of every brigade.
void Withdraw(World& world, const std::string& characterId);
} // namespace Sandbox::Brigades
