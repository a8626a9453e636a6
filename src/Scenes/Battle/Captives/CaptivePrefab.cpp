/*
 * Shows one captive's portrait and switches it between grey and full colour. SetCharacter leaves
 * the tile grey; PlayBloodConversion later lets the drop fall and turns the colour on through
 * SetActive.
 */
#include "Scenes/Battle/Captives/CaptivePrefab.h"

#include "DataManager/AudioManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/Battle/Units/BattlePalette.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CaptivePrefab);

namespace
{
constexpr float DropHeight = 250;
constexpr float DropSeconds = 1.0F / 3;
constexpr float SoakSeconds = 0.2F;
} // namespace

void CaptivePrefab::SetCharacter(const PlayerCharacter& character)
{
    characterId = character.id;
    // The id is stored even if the type is unknown, but the portrait is then left untouched.
    if (!StaticDataManager::Instance()->TypeOf(character))
        return;
    portrait->Show(character);
    SetActive(false);
}

void CaptivePrefab::SetActive(bool active) const
{
    portrait->SetTint(active ? BattlePalette::White : BattlePalette::Grey);
    Self().Set("converted", active);
}

Task<> CaptivePrefab::PlayBloodConversion()
{
    bloodImage.Show();
    // The offset runs from 250 down to 0, so at half progress it is 125.
    co_await Animate(DropSeconds, [this](float progress) { bloodImage.SetOffset({0, Lerp(DropHeight, 0, progress)}); });
    AudioManager::Instance()->PlaySfx(SfxId::Summon);
    SetActive(true);
    co_await DelayRealtime(SoakSeconds);
    bloodImage.Hide();
}
} // namespace Vessalin
