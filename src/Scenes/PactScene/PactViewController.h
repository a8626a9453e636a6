#pragma once

#include "DataManager/Models/Pact.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ItemIcon;
class PactCarousel;

/// One pact's panel: a preview of its pool, the tickets owned, and the pulls that can be made.
class PactViewController : public SceneObject
{
public:
    Task<> Show(Pact shown);
    void Hide() const { Self().Hide(); }

private:
    void OnCreated() override;
    void OfferPulls(const PactDetailResponse& detail);
    Task<> Pull(int count, bool free);

    Label nameText = Bind("titleText");
    Ref<PactCarousel> carousel = Bind("carousel");
    Label inventoryText = Bind("inventoryText");
    Label ticketNameText = Bind("ticketNameText");
    Ref<ItemIcon> itemImage = Bind("itemImage");
    Button button1 = Bind("button1");
    Button button10 = Bind("button10");
    Button cancelButton = Bind("closeButton");
    Pact pact;
    bool isFree = false;
};
} // namespace Vessalin
