#pragma once

#include "Support/PlayerTest.h"

namespace Vessalin
{
/// A journey of a player with a well-stocked account: `StartAtHome(); OpenFromMenu("itemsButton", "ItemScene");`
class HomeTest : public PlayerTest
{
protected:
    using PlayerTest::PlayerTest;

    /// Starts the game, or starts it again, and plays it up to the home screen. No story is told, and the
    /// login bonus is passed by.
    void StartAtHome();
    /// Taps a button of the home screen and waits for the scene.
    void Open(const std::string& button, const std::string& scene);
    /// Likewise for a button of the more menu.
    void OpenFromMenu(const std::string& button, const std::string& scene);
    /// Takes the title bar's way out.
    void GoHome() { Open("backButton", "HomeScene"); }
};
} // namespace Vessalin
