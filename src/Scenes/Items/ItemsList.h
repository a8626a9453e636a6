#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The inventory. `ItemsPanel` in QML is the campaign's, with all that item use needs.
class ItemsList : public SceneObject, public Single<ItemsList>
{
public:
    void Show();
    void Hide() const { root.Hide(); }
    /// Fills the rows anew from the store.
    void Refresh();

    /// Lists only basic items, and offers those that heal and revive.
    const bool isInCampaign = Setting("isInCampaign", false);

private:
    void OnCreated() override;
    Task<> Fill();

    Element root = Bind("root");
    ScrollView list = Bind("list");
    Template itemListPrefab = Bind("itemListPrefab");
    Element content = Bind("content");
    Button closeButton = BindOptional("closeButton");
    Routine filling{this};
};
} // namespace Vessalin
