#pragma once

#include "Scenes/Battle/Units/BattleUnitView.h"
#include "Support/PlayerTest.h"

namespace Vessalin
{
/// A player who is taken into battles that the sandbox sets up on request.
class BattleTest : public PlayerTest
{
protected:
    using Unit = std::shared_ptr<BattleUnitView>;

    void SetUp() override;

    /// Takes the options of the sandbox's battle control, and stores the battle as the current one.
    std::string Arrange(const std::string& options);
    /// Opens the current battle and waits until it can be started.
    void Enter();

    Unit Ally(std::size_t index) { return UnitOf("playerView", index); }
    Unit Foe(std::size_t index) { return UnitOf("enemyView", index); }
    static std::string IdOf(const Unit& unit) { return unit->GetPlayerCharacter()->id; }
    static int HPOf(const Unit& unit) { return unit->GetBattleCharacter()->CurrentHP; }

private:
    Unit UnitOf(const std::string& side, std::size_t index);
};
} // namespace Vessalin
