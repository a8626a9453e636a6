/*
 * Gives an event's skill name, unset when it is blank or exactly "Normal Attack".
 */
#include "Scenes/Battle/Replay/BattleReplay.h"

#include "Engine/Strings.h"

namespace Vessalin
{
std::optional<std::string> BattleEvent::NamedSkill() const
{
    const bool named = Skill && !Strings::IsBlank(*Skill) && *Skill != "Normal Attack";
    return named ? Skill : std::nullopt;
}
} // namespace Vessalin
