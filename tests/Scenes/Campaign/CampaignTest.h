#pragma once

#include "Support/HomeTest.h"

namespace Vessalin
{
/// A player on the campaign's screens.
class CampaignTest : public HomeTest
{
protected:
    using HomeTest::HomeTest;

    /// Has the sandbox start the campaign, and walks from home to its map.
    void Embark(const std::string& campaignId);
    /// Waits until the map takes taps.
    void UntilMap();
    /// Taps the open node of that type, such as "Reward".
    void WalkTo(const std::string& nodeType);
    /// Closes that many reward popups; yields "<name> <before> <after>" for each.
    std::vector<std::string> TakeRewards(int count);
    /// Plays the battle that is about to open, with that outcome, and returns to the map.
    void Fight(bool win);
};
} // namespace Vessalin
