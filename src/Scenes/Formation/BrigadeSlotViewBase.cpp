/*
 * Draws one formation tile and reports its taps. Setup clears and places the tile, loads the
 * character record, its static data and its sprite in turn, and ends in ShowCharacter, which fills
 * the widgets. The slot, character and data fields carry the state between these steps and the tap
 * handlers.
 */
#include "Scenes/Formation/BrigadeSlotViewBase.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/SpriteLookups.h"

namespace Vessalin
{
namespace
{
// Heights of the front row (slot y 0) and the back row (slot y 1); PositionSlot interpolates
// between them.
constexpr float UsualFrontY = 380;
constexpr float UsualBackY = 280;
constexpr float BattleFrontY = 250;
constexpr float BattleBackY = 0;
} // namespace

float BrigadeSlotViewBase::FrontY() const
{
    return isBattleView ? BattleFrontY : UsualFrontY;
}

float BrigadeSlotViewBase::BackY() const
{
    return isBattleView ? BattleBackY : UsualBackY;
}

void BrigadeSlotViewBase::OnCreated()
{
    button.OnClick(this, [this] { Report(OnClicked, &BrigadeSlotViewBase::OnSlotClicked); });
    button.OnLongPress(this, [this] { Report(OnLongPressed, &BrigadeSlotViewBase::OnSlotLongPressed); });
}

Task<> BrigadeSlotViewBase::Setup(BrigadeRenderSlot shown)
{
    slot = shown;
    // Emptied before the first wait, so that a tile set up again does not offer its former
    // character while the new one loads.
    playerCharacter = nullptr;
    characterData = nullptr;
    // Also a tile that stays blank takes its place, or it would lie over the others and take their taps.
    PositionSlot(shown);
    // Runs for filled slots too: the images stay hidden until ShowCharacter, so each early return
    // below leaves a blank tile.
    HandleEmptySlot();
    if (shown.IsEmpty())
        co_return;

    playerCharacter = co_await UserDataManager::Instance()->GetCharacterAsync(shown.playerCharacterId, false, false);
    if (!playerCharacter)
        co_return;
    characterData = StaticDataManager::Instance()->Characters().Get(playerCharacter->character_data_id);
    if (!characterData)
    {
        Log::Warning("BrigadeSlotView: character_data_id {} not found, leaving the tile blank",
                     playerCharacter->character_data_id);
        co_return;
    }
    ShowCharacter(co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(characterData));
}

void BrigadeSlotViewBase::ShowCharacter(const Sprite& portrait)
{
    if (!playerCharacter || !characterData)
        return; // Set up anew meanwhile.
    characterImage.SetSprite(portrait);
    rarityImage.SetSprite(RarityImages::Instance()->GetRaritySprite(characterData->rarity));
    starsImage.SetSprite(StarsImages::Instance()->GetStarSprite(*characterData));
    button.SetText(characterData->name);
    UpdateHealthUI(*playerCharacter);
    UpdateVisualState(*playerCharacter);
    characterImage.Show();
    rarityImage.Show();
    starsImage.Show();
    healthSlider.SetActive(slot->alive);
}

void BrigadeSlotViewBase::HandleEmptySlot()
{
    characterImage.Hide();
    rarityImage.Hide();
    starsImage.Hide();
    healthSlider.Hide();
}

int BrigadeSlotViewBase::ShownHP(const PlayerCharacter& character) const
{
    return fullHealth ? character.Stats().HP : character.Stats().currentHP;
}

void BrigadeSlotViewBase::UpdateHealthUI(const PlayerCharacter& character)
{
    healthSlider.SetFill(ShownHP(character), character.Stats().HP);
}

void BrigadeSlotViewBase::UpdateVisualState(const PlayerCharacter& character)
{
    // Runs after UpdateHealthUI, so the empty bar of a fallen character has the last word. Under
    // fullHealth, 0 of 50 HP counts as 50 and the portrait keeps its colour.
    const bool standing = ShownHP(character) > 0;
    characterImage.SetColor(standing ? Color() : FallenColor);
    if (!standing)
        healthSlider.SetFill(0, 1);
}

void BrigadeSlotViewBase::PositionSlot(const BrigadeRenderSlot& shown)
{
    // Half the width that the tile leaves free: a parent of 1000 and a tile of 200 give 400, and x
    // 0.25 lands at -200. Mirroring swaps the ends of y: outside battle, y 0.25 gives 355, or 305
    // when mirrored.
    const float reach = (Self().Parent().Size().x - Self().Size().x) / 2;
    Self().SetPosition({Lerp(-reach, reach, shown.x),
                        isMirrored ? Lerp(BackY(), FrontY(), shown.y) : Lerp(FrontY(), BackY(), shown.y)});
}

void BrigadeSlotViewBase::Report(const Event<BrigadeRenderSlot>& event,
                                 void (BrigadeSlotViewBase::*hook)(const BrigadeRenderSlot&))
{
    // Before the first Setup there is no slot to report.
    if (!slot)
        return;
    event.Raise(*slot);
    (this->*hook)(*slot);
}
} // namespace Vessalin
