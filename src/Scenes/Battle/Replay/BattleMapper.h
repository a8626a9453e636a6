#pragma once

#include "Scenes/Battle/Replay/BattleReplay.h"

namespace Vessalin::BattleMapper
{
BattleReplay ToReplay(const Battle& battle);
/// Drops the entries of unknown kinds, with a warning, and nothing else.
std::vector<BattleEvent> BuildEvents(const std::vector<BattleLogRaw>& logs);
} // namespace Vessalin::BattleMapper
