#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The inventory. `ItemsPanel` in QML is the campaign's, with all that item use needs.
class ItemsList : public SceneObject, public Single<ItemsList>
{
public:
    void Show() const;
    void Hide() const { root.Hide(); }
    /// Fills the rows anew from the store.
    void Refresh() const;

    /// Lists only basic items, and offers those that heal and revive.
    const bool isInCampaign = Setting("isInCampaign", false);

private:
    void OnCreated() override;

    Element root = Bind("root");
    Template itemListPrefab = Bind("itemListPrefab");
    Element content = Bind("content");
    Button closeButton = BindOptional("closeButton");
};
} // namespace Vessalin
