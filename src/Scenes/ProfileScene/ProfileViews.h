#pragma once

#include "DataManager/Models/Brigade.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/etc/InfiniteCarouselSwipe.h"

namespace Vessalin
{
class BrigadeView;

/// The showcased brigade on its formation. Drawing never shows the view: the scene may be on its carousel.
class ProfileBrigadeView : public SceneObject
{
public:
    Task<> SetBrigade(Ptr<const Brigade> brigade);

private:
    Ref<BrigadeView> brigadeView = Bind("brigadeView");
    Element noBrigadeText = Bind("noBrigadeText");
};

/// The level and stats of one character.
class ProfileCharacterView : public SceneObject
{
public:
    void RenderCharacter(const PlayerCharacter& character) const;
    void Clear() const;

private:
    Label levelText = Bind("characterLevelText");
    Label hpText = Bind("hpText");
    Label atkText = Bind("atkText");
    Label defText = Bind("defText");
    Label wisText = Bind("wisText");
    Label agiText = Bind("agiText");
};

/// The brigade's characters; the stats follow the page shown.
class ProfileCharacterCarousel : public InfiniteCarouselSwipe
{
public:
    void Setup(std::vector<Ptr<PlayerCharacter>> data);

private:
    void CreateItems() override;
    void OnPageChanged(int index) override;

    std::vector<Ptr<PlayerCharacter>> characters;
};
} // namespace Vessalin
