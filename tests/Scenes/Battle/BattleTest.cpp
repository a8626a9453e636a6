/*
 * Takes a player into a battle that the sandbox sets up: the battle is arranged first, since that
 * stores its ID, then the scene is opened and units are read from the slots of either side.
 */
#include "Scenes/Battle/BattleTest.h"

#include "DataManager/SecureStorage.h"
#include "Scenes/Formation/BrigadeView.h"

namespace Vessalin
{
void BattleTest::SetUp()
{
    Boot();
    driver->Until("the first scene", [] { return Scenes::CurrentName() != "BootScene"; });
}

std::string BattleTest::Arrange(const std::string& options)
{
    const auto id = AskAsPlayer("POST", "/control/battle", options)["id"].AsString();
    SecureStorage::SaveBattleID(id);
    return id;
}

void BattleTest::Enter()
{
    driver->LoadScene("BattleScene");
    driver->Until("the start button", [this] { return driver->Find("startButton").IsInteractable(); });
    driver->Dismiss("storyBox");
}

BattleTest::Unit BattleTest::UnitOf(const std::string& side, std::size_t index)
{
    // An index beyond the slots throws, and a slot whose tile is no BattleUnitView gives a null
    // unit.
    return std::dynamic_pointer_cast<BattleUnitView>(driver->Find(side).Carried<BrigadeView>()->GetSlots().at(index));
}
} // namespace Vessalin
