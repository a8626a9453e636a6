#pragma once

#include "Engine/Task.h"
#include "Scenes/FormationScene/FormationEditState.h"

/// What the formation editor asks of the backend. Both patch the store, and show a failure on the banner.
namespace Vessalin::BrigadeRequests
{
Task<Ptr<Brigade>> Create(std::string formationId, std::string name);
/// Sends name, formation and assignments, one after the other; yields whether the last two were accepted.
Task<bool> Save(FormationEditState state);
} // namespace Vessalin::BrigadeRequests
