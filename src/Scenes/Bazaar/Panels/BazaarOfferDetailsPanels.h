#pragma once

#include "Scenes/Bazaar/BazaarTerm.h"
#include "Scenes/Bazaar/Panels/BazaarPanelBase.h"

namespace Vessalin
{
class BazaarOfferSlot;
class GoodsIcon;

/// What the two panels that show one offer have in common; `BazaarOfferSheet` in QML.
class BazaarOfferSheet : public BazaarPanelBase
{
protected:
    void OnCreated() override;
    /// Shows what the offer gives, and no terms. False when that is unknown, which leaves the panel blank.
    bool ShowOffered(const BazarOfferSummary& offer);
    /// Shows as many as there are slots; false when that is not all.
    bool ShowTerms(const std::vector<std::optional<BazaarTerm>>& terms) const;
    std::vector<BazaarOfferSlot*> Slots() const;

    BazarOfferSummary currentOffer;

private:
    Task<> OpenCharacterView();

    Ref<GoodsIcon> offeredIcon = Bind("offeredIcon");
    Label offeredName = Bind("offeredName");
    Label offeredDetail = Bind("offeredDetail");
    Button offeredButton = Bind("offeredButton");
    Element termSlots = Bind("termSlots");
};

/// One of the player's own offers.
class BazaarMyOfferDetailsPanel : public BazaarOfferSheet
{
public:
    void Setup(const BazarOfferSummary& offer);
};

/// Another player's offer. It can be accepted only while the slots show all that it costs.
class BazaarOfferDetailsPanel : public BazaarOfferSheet
{
public:
    void Setup(const BazarOfferSummary& offer);

private:
    void OnCreated() override;
    /// False when a term could not be shown.
    bool SetupTerms() const;
    void AcceptDialog();
    Task<> Accept();

    Button acceptButton = Bind("acceptButton");
};
} // namespace Vessalin
