/*
 * Loads the brigade scene and checks how one brigade from the store is drawn, both in views
 * rendered straight from a render map and in the panel that the controller loads by id. The tests
 * change the shared brigade object first and draw afterwards, so that the drawing shows the
 * changed data. Taps and holds on the panel's tiles then lead to cards and to the swap of
 * reserves.
 */
#include "Scenes/Formation/BrigadeController.h"
#include "Support/PlayerTest.h"

namespace Vessalin
{
namespace
{
class BrigadeTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        Boot();
        driver->LoadScene("BrigadeScene");
        // Takes whichever brigade comes first, so the store must hold at least one once the scene
        // is loaded.
        brigade = Store().Brigades().begin()->second;
    }

    static BrigadeView& View(const char* id) { return *Scenes::Root().Find(id).Carried<BrigadeView>(); }
    void Draw(const char* id)
    {
        Await(View(id).Render(BrigadeRenderMapper::FromFormation(BrigadeRuntimeState(*brigade))));
    }
    void LoadPanel() { Await(BrigadeController::Instance()->Load(brigade->id)); }
    Ptr<PlayerCharacter> Member(int index) const
    {
        return Store().GetCharacter(brigade->assignments.at(index).playerCharacter_id);
    }

    Ptr<Brigade> brigade;
};
} // namespace

TEST_F(BrigadeTest, TilesStandOnTheirFormationAndMirrorForTheEnemy)
{
    Draw("enemyView");
    Draw("preview");
    // The second draw must replace the tiles of the first: five are expected below, not ten.
    Draw("preview");
    const auto& enemies = View("enemyView").GetSlots();
    const auto& previews = View("preview").GetSlots();
    ASSERT_EQ(previews.size(), 5U);
    EXPECT_EQ(driver->Count("preview>slotTile"), 5);
    // A wedge: its wings at the back, flush with the edges.
    EXPECT_EQ(previews[0]->Self().Position(), (Vec2{-414, 280}));
    EXPECT_EQ(previews[2]->Self().Position(), (Vec2{0, 380}));
    EXPECT_EQ(enemies[4]->Self().Position(), (Vec2{414, 250}));
    EXPECT_EQ(enemies[2]->Self().Position(), (Vec2{0, 0}));
    EXPECT_TRUE(Shows("preview>\"LV55\""));
    EXPECT_FALSE(previews[2]->button.IsInteractable());

    // Two assignments on one slot are refused when the state is built, before anything is drawn.
    brigade->assignments[1].slot = brigade->assignments[0].slot;
    EXPECT_THROW(BrigadeRuntimeState{*brigade}, std::invalid_argument);
}

TEST_F(BrigadeTest, FullHealthIsOnlyShown)
{
    Member(0)->current_stats->currentHP = 0;
    Draw("enemyView");
    LoadPanel();
    EXPECT_EQ(Member(0)->Stats().currentHP, 0);
    // With 0 HP in the data, the rendered view still shows a full bar, while the panel shows the
    // same member with an empty bar and a darkened picture.
    EXPECT_EQ(driver->Find("enemyView>slotTile#3>healthSlider").Get<float>("fraction"), 1);
    EXPECT_EQ(driver->Find("panel>slotTile#3>healthSlider").Get<float>("fraction"), 0);
    EXPECT_LT(driver->Find("panel>slotTile#3>characterImage").As<Picture>().GetColor().r, 0.6F);
}

TEST_F(BrigadeTest, AnUnknownTypeLeavesOnlyItsTileBlank)
{
    Member(0)->character_data_id = "lost";
    LoadPanel();
    EXPECT_TRUE(Logged("lost not found"));
    EXPECT_EQ(driver->Count("panel>healthSlider"), 4);
}

TEST_F(BrigadeTest, ThePanelOpensCardsAndDeploysReserves)
{
    LoadPanel();
    Tap("panel>slotTile#3");
    Until("\"55/170\"");
    Tap("\"OK\"");

    sandbox.AddFault({.match = "POST /formation/brigade/*", .status = 400});
    // The first pass meets the 400, so the tile must keep its old name; the second gets through
    // and shows the reserve's name.
    for (const auto* inFront : {"Aldren the Oathbound", "Lion of the West"})
    {
        Hold("panel>slotTile#3");
        EXPECT_EQ(driver->Count("deployRow"), 2);
        EXPECT_FALSE(driver->Find("deployRow#1>assignButton").IsInteractable());
        Tap("deployRow#2>assignButton");
        EXPECT_FALSE(Shows("swapPanel"));
        EXPECT_EQ(TextOf("panel>slotTile#3>slotButton"), inFront);
        EXPECT_EQ(CacheDifference(), "");
    }
}

TEST_F(BrigadeTest, AFrontSlotWithoutAPartnerOffersNobody)
{
    std::erase_if(brigade->formation->slots, [](const FormationSlot& slot) { return !slot.is_active; });
    LoadPanel();
    Hold("panel>slotTile#3");
    EXPECT_EQ(driver->Count("deployRow"), 1);
    EXPECT_TRUE(Shows("noReserveText"));
    Tap("cancelButton");
    EXPECT_FALSE(Shows("swapPanel"));
}
} // namespace Vessalin
