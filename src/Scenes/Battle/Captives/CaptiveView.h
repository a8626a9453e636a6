#pragma once

#include "DataManager/Models/User.h"
#include "Scenes/Battle/Captives/CaptivePrefab.h"

#include <array>

namespace Vessalin
{
/// Offers the defeated enemies for conversion with one of two items. The backend decides who comes over.
class CaptiveView : public SceneObject
{
public:
    static constexpr auto hbID = "75d2ab8f-4281-4bc8-859a-8c46d87a68ff";
    static constexpr auto bmID = "af11596e-d2d4-4ca7-8504-963b7f1da3ba";

    /// True once an item has been used and the new characters have been shown; false after a cancel or a failure.
    Task<bool> Show(const std::vector<Ptr<PlayerCharacter>>& characters);
    void Hide();

private:
    struct Offer
    {
        const char* itemDataId;
        Button button;
        Label countText;
    };

    void OnCreated() override;
    Task<> ShowOffer(Offer offer);
    Task<> UseItem(Offer offer, Ptr<UserItem> item);
    Task<bool> Convert(Offer offer, Ptr<UserItem> item);
    Task<> Welcome(std::vector<std::string> convertedIds);

    Template captivePrefab = Template::Named("CaptiveTile");
    Element captiveParent = Bind("captiveParent");
    Button cancelButton = Bind("cancelButton");
    std::array<Offer, 2> offers{{{hbID, Bind("hbButton"), Bind("hbText")}, {bmID, Bind("bmButton"), Bind("bmText")}}};
    std::vector<std::shared_ptr<CaptivePrefab>> views;
    TaskSource<bool> taskCS{this};
};
} // namespace Vessalin
