/*
 * Draws the brigade, the stats and the character carousel of the profile scene. The carousel
 * reports a page change to ProfileSceneController, which has the stats view render that character,
 * so the two views do not know each other.
 */
#include "Scenes/ProfileScene/ProfileViews.h"

#include "Scenes/Formation/BrigadeView.h"
#include "Scenes/ProfileScene/ProfileSceneController.h"
#include "Scenes/etc/CarouselItem.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ProfileBrigadeView);
REGISTER_SCENE_OBJECT(ProfileCharacterView);
REGISTER_SCENE_OBJECT(ProfileCharacterCarousel);

// The notice is active exactly when there is no brigade; the formation is then not redrawn.
Task<> ProfileBrigadeView::SetBrigade(Ptr<const Brigade> brigade)
{
    noBrigadeText.SetActive(!brigade);
    if (brigade)
        co_await brigadeView->Render(BrigadeRenderMapper::FromFormation(BrigadeRuntimeState::TryBuild(*brigade)));
}

void ProfileCharacterView::RenderCharacter(const PlayerCharacter& character) const
{
    const auto& stats = character.Stats();
    levelText.SetText(fmt::format("Level: {}", character.level));
    hpText.SetNumber(stats.HP);
    atkText.SetNumber(stats.ATK);
    defText.SetNumber(stats.DEF);
    wisText.SetNumber(stats.WIS);
    agiText.SetNumber(stats.AGI);
}

// The braced list copies the labels, which relies on a copy acting on the same widget.
void ProfileCharacterView::Clear() const
{
    for (const auto& label : {levelText, hpText, atkText, defText, wisText, agiText})
        label.SetText("");
}

// The characters are stored before the build because CreateItems reads them.
void ProfileCharacterCarousel::Setup(std::vector<Ptr<PlayerCharacter>> data)
{
    characters = std::move(data);
    BuildCarousel();
}

void ProfileCharacterCarousel::CreateItems()
{
    for (const auto& character : characters)
        Instantiate<CarouselItem>(contentPrefab, contentParent)->Setup(character);
}

// Items are created in the order of characters, so the page index picks the matching one. The
// range check also covers an empty list.
void ProfileCharacterCarousel::OnPageChanged(int index)
{
    if (index >= 0 && index < std::ssize(characters))
        ProfileSceneController::Instance()->SelectCharacter(characters[index]);
}
} // namespace Vessalin
