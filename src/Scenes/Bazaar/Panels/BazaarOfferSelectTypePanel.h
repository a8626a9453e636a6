#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Bazaar/BazaarTerm.h"

namespace Vessalin
{
/// Asks whether a term is to be a character or an item.
class BazaarOfferSelectTypePanel : public SceneObject, public Single<BazaarOfferSelectTypePanel>
{
public:
    /// Yields nothing when the player cancels.
    Task<std::optional<BazaarTermType>> Open();

private:
    void OnCreated() override;
    void Select(std::optional<BazaarTermType> type);

    Button characterButton = Bind("characterButton");
    Button itemButton = Bind("itemButton");
    Button cancelButton = Bind("cancelButton");
    TaskSource<std::optional<BazaarTermType>> answer{this};
};
} // namespace Vessalin
