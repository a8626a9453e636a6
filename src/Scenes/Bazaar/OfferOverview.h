#pragma once

#include "DataManager/Models/Bazar.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class GoodsIcon;

/// The picture of one entry of an offer.
class OfferTerm : public SceneObject
{
public:
    /// Returns the name of what it shows, which is empty when the static record is missing.
    std::string Setup(const BazarOfferEntrySummary& entry);

private:
    Ref<GoodsIcon> icon = Bind("icon");
    Label amountText = Bind("amountText");
};

/// One row of a list of offers. It is filled once.
class OfferOverview : public SceneObject
{
public:
    using DetailsCallback = std::function<void(const BazarOfferSummary&)>;

    /// `onRefresh` runs after a cancel, whatever came of it.
    void Setup(BazarOfferSummary shown, DetailsCallback onDetails, bool allowCancel = false,
               std::function<void()> onRefresh = {});

private:
    void OpenDetails() const { detailsCallback(offer); }
    Task<> Cancel();
    void Redraw();

    Ref<OfferTerm> offeredIcon = Bind("offeredIcon");
    Label titleText = Bind("titleText");
    Label dayText = Bind("dayText");
    Element termsText = Bind("termsText");
    Button detailsButton = Bind("detailsButton");
    Button cancelButton = Bind("cancelButton");
    Element termsContainer = Bind("termsContainer");
    Template termPrefab = Bind("termPrefab");
    BazarOfferSummary offer;
    DetailsCallback detailsCallback;
    std::function<void()> refreshCallback;
};
} // namespace Vessalin
