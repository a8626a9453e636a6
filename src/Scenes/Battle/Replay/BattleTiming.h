#pragma once

#include "Engine/Instance.h"

namespace Vessalin
{
/// The pace of a replay, in milliseconds at normal speed, and the speed factor, which outlives the battle.
class BattleTiming : public PerRun<BattleTiming>
{
public:
    static constexpr int BattleStart = 300;
    static constexpr int RoundStart = 200;
    static constexpr int SkillWindup = 700;
    static constexpr int SkillImpact = 700;
    static constexpr int BetweenHits = 100;
    static constexpr int Death = 300;
    static constexpr int BattleEnd = 2000;
    static constexpr int LevelUp = 2000;
    static constexpr int AllOutBattle = 3000;

    static int Adjust(int baseMs) { return static_cast<int>(static_cast<float>(baseMs) / Instance()->SpeedMultiplier); }
    static constexpr float Seconds(int ms) { return static_cast<float>(ms) / 1000; }

    float SpeedMultiplier = 1;
};
} // namespace Vessalin
