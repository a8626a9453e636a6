#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"
#include "Scenes/Formation/BrigadeRenderState.h"

namespace Vessalin
{
/// The tile of one formation slot; its template is a `SlotTile`. Set the display flags, then await `Setup`.
class BrigadeSlotViewBase : public SceneObject
{
public:
    /// A character or static record that cannot be had leaves the tile blank. An override runs this one first.
    virtual Task<> Setup(BrigadeRenderSlot shown);
    /// Null while loading, for an empty slot, and when loading failed.
    Ptr<PlayerCharacter> GetPlayerCharacter() const { return playerCharacter; }

    const Button button = Bind("button");
    /// The front row faces down, as the enemy's does.
    bool isMirrored = false;
    bool isBattleView = false;
    /// Shows the character unhurt; its record keeps its wounds.
    bool fullHealth = false;
    Event<BrigadeRenderSlot> OnClicked;
    Event<BrigadeRenderSlot> OnLongPressed;

protected:
    static constexpr Color FallenColor{0.5F, 0.5F, 0.5F, 1};

    virtual float FrontY() const;
    virtual float BackY() const;
    /// An override calls this one too.
    void OnCreated() override;
    virtual void HandleEmptySlot();
    virtual void UpdateHealthUI(const PlayerCharacter& character);
    virtual void UpdateVisualState(const PlayerCharacter& character);
    virtual void PositionSlot(const BrigadeRenderSlot& shown);
    virtual void OnSlotClicked(const BrigadeRenderSlot&) {}
    virtual void OnSlotLongPressed(const BrigadeRenderSlot&) {}

    /// The current HP, or all of them under `fullHealth`.
    int ShownHP(const PlayerCharacter& character) const;

    Picture characterImage = Bind("characterImage");
    Picture rarityImage = Bind("rarityImage");
    Picture starsImage = Bind("starsImage");
    Slider healthSlider = BindOptional("healthSlider");
    std::optional<BrigadeRenderSlot> slot;
    Ptr<PlayerCharacter> playerCharacter;
    Ptr<const CharacterData> characterData;

private:
    void ShowCharacter(const Sprite& portrait);
    void Report(const Event<BrigadeRenderSlot>& event, void (BrigadeSlotViewBase::*hook)(const BrigadeRenderSlot&));
};
} // namespace Vessalin
