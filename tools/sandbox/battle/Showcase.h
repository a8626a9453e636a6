#pragma once

#include "sandbox/battle/Field.h"

namespace Sandbox
{
/// Plays a fixed story that holds every kind of entry and every skill pattern, and that the player wins.
/// `skills` are the static records. Refuses without one standing character and five enemies.
void PlayShowcase(Field& field, const std::vector<Json>& skills);
} // namespace Sandbox
