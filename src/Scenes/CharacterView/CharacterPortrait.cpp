/*
 * Draws a portrait in two steps: frame, stars and level are set first, and the picture follows
 * once it has loaded. The field shown remembers the type asked for last, so that an older, slower
 * load cannot replace a newer picture.
 */
#include "Scenes/CharacterView/CharacterPortrait.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/CharacterView/SpriteLookups.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CharacterPortrait);

Task<> CharacterPortrait::Show(const PlayerCharacter& character)
{
    return Show(StaticDataManager::Instance()->TypeOf(character), character.level);
}

Task<> CharacterPortrait::Show(Ptr<const CharacterData> data, std::optional<int> level)
{
    Clear();
    if (!data)
        co_return;
    shown = data;
    rarityImage.SetSprite(RarityImages::Instance()->GetRaritySprite(data->rarity));
    starsImage.SetSprite(StarsImages::Instance()->GetStarSprite(*data));
    levelText.SetText(level ? fmt::format("Lv {}", *level) : "");

    const auto sprite = co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(data);
    // Clear sets shown to null, so a picture that arrives after it is dropped too.
    if (shown == data)
        characterImage.SetSprite(sprite);
}

void CharacterPortrait::Clear()
{
    shown = nullptr;
    for (const auto& picture : {characterImage, rarityImage, starsImage})
        picture.SetSprite({});
    levelText.SetText("");
}
} // namespace Vessalin
