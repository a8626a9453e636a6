#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The panel that presents one hero and lets the player take it.
class HeroSelectionController : public SceneObject
{
public:
    /// Ignored while an earlier selection is still loading.
    Task<> SelectHero(std::string heroId);

    Event<std::string> OnHeroConfirmed;

private:
    void OnCreated() override;
    void ConfirmSelection() const;
    void ClosePanel();
    Task<> ShowSloganForAWhile();

    Element detailPanel = Bind("detailPanel");
    Picture heroImage = Bind("heroImage");
    Element sloganFrame = Bind("sloganFrame");
    Label nameText = Bind("nameText");
    Label sloganText = Bind("sloganText");
    Label descriptionText = Bind("descriptionText");
    Label skillText = Bind("skillText");
    Button confirmButton = Bind("confirmButton");
    Button closeButton = Bind("closeButton");
    std::string currentHeroId;
    bool isLoading = false;
    Routine sloganFade{this};
};
} // namespace Vessalin
