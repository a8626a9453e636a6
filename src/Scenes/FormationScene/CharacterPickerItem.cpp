/*
 * Fills a picker entry for an owned character or for a character type. The first overload looks up
 * the type, leaves portrait, name and tap to the second, then adds the level.
 */
#include "Scenes/FormationScene/CharacterPickerItem.h"

#include "DataManager/StaticDataManager.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CharacterPickerItem);

Task<> CharacterPickerItem::Setup(Ptr<PlayerCharacter> character,
                                  std::function<void(const Ptr<PlayerCharacter>&)> onSelect)
{
    const auto data = StaticDataManager::Instance()->TypeOf(*character);
    if (!data)
        co_return;
    // Wraps the callback so that a tap reports the owned character and not its type.
    co_await Setup(data, [character, onSelect](const Ptr<const CharacterData>&) { onSelect(character); });
    levelText.SetText(fmt::format("LV{}", character->level));
}

Task<> CharacterPickerItem::Setup(Ptr<const CharacterData> data,
                                  std::function<void(const Ptr<const CharacterData>&)> onSelect)
{
    co_await portrait->Show(data);
    button.SetText(data->name);
    // Holds its own copies, since the coroutine's parameters are gone when the tap comes.
    button.OnClick(this, [data, onSelect] { onSelect(data); });
}
} // namespace Vessalin
