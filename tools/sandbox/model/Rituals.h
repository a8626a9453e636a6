#pragma once

#include "sandbox/World.h"

namespace Sandbox::Rituals
{
/// An owned character that a ritual may upgrade: any but a blood-linked one.
Json& Subject(World& world, const std::string& accountId, const std::string& characterId);
/// Removes an owned familiar other than the ritual's subject, and yields what it was.
Json Consume(World& world, const std::string& accountId, const std::string& characterId,
             const std::string& subjectId = {});
} // namespace Sandbox::Rituals
