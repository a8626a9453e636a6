#pragma once

#include "Support/HomeTest.h"
#include "sandbox/World.h"

namespace Vessalin
{
/// A journey through the bazaar or the wagon.
class TradeTest : public HomeTest
{
protected:
    /// Starts at home with an empty wagon, on another device if one is named.
    void Arrive(const std::string& device = "")
    {
        if (device.empty())
            Boot();
        else
            SwitchDevice(device);
        sandbox.WithWorld([id = Store().User()->id](Sandbox::World& world) {
            for (const auto* entry : world.Where("wagon", "user_id", id))
                world.Table("wagon").erase(entry->at("id").get<std::string>());
        });
        StartAtHome();
    }

    static int CountOf(const std::string& itemDataId)
    {
        const auto stack = Store().GetItemByDataId(itemDataId);
        return stack ? stack->count : 0;
    }

    /// The ids of the owned characters of that type.
    static std::vector<std::string> Owned(const std::string& characterDataId)
    {
        std::vector<std::string> ids;
        for (const auto& [id, character] : Store().Characters())
            if (character->character_data_id == characterDataId)
                ids.push_back(id);
        return ids;
    }

    bool IsEnabled(const std::string& target) { return driver->Find(target).IsInteractable(); }

    /// Claims all in the open wagon, and closes that many popups.
    void ClaimAll(int popups)
    {
        Tap("claimAllButton");
        driver->Until("the popups", [&] { return driver->Count("okButton") == popups; });
        driver->Dismiss("okButton");
        UntilGone("wagonRow");
    }
};
} // namespace Vessalin
