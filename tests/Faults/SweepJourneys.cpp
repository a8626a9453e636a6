// The journeys of the sweep: what a player does most, each as short as it can be while it still reaches the
// backend and the stores.

#include "DataManager/HeroManager.h"
#include "DataManager/SecureStorage.h"
#include "Faults/Sweep.h"
#include "sandbox/Tokens.h"
#include "sandbox/World.h"
#include "sandbox/model/Deliveries.h"

namespace Vessalin
{
namespace
{
using Start = Journey::Start;

/// The session cannot be renewed, so that the next launch asks the player to sign in.
void RefuseTheSession(SweepTest& test)
{
    test.Backend().WithWorld(
        [id = SweepTest::Store().User()->id](Sandbox::World& world) { Sandbox::Tokens::Revoke(world, id); });
}

/// A character and an item wait in the wagon.
void FillTheWagon(SweepTest& test)
{
    test.Backend().WithWorld([id = SweepTest::Store().User()->id](Sandbox::World& world) {
        Sandbox::Deliveries::SendItem(world, id, "Trail Tonic", 3, "Gift");
    });
}
} // namespace

const std::vector<Journey>& Journeys()
{
    static const std::vector<Journey> journeys{
        {.name = "FirstLaunch",
         .start = Start::NewDevice,
         .play =
             [](SweepTest& test) {
                 test.Until("IntroScene");
                 test.Drive().Dismiss("openingStory");
                 test.Tap("heroMarker#1");
                 test.Tap("confirmButton");
                 test.Drive().Until("the hero", [] { return !SecureStorage::LoadHeroID().empty(); });
             }},
        {.name = "ReturningLaunch", .start = Start::Stopped, .play = [](SweepTest& test) { test.ReachHome(); }},
        {.name = "GuestSignInAfterRefusedRefresh",
         .start = Start::Stopped,
         .arrange = RefuseTheSession,
         .play =
             [](SweepTest& test) {
                 test.Tap("guestButton");
                 test.ReachHome();
             }},
        {.name = "HomeVisit",
         .play =
             [](SweepTest& test) {
                 test.Drive().LoadScene("HomeScene");
                 test.Until("HomeScene");
                 test.Drive().Settle();
             }},
        {.name = "WagonClaim",
         .arrange = FillTheWagon,
         .play =
             [](SweepTest& test) {
                 test.Open("wagonButton", "WagonScene");
                 test.Tap("claimButton#1");
                 test.Tap("okButton");
             }},
    };
    return journeys;
}
} // namespace Vessalin
