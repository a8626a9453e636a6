/*
 * Fills a collection cell that can be set up again for another type, so each call writes name,
 * tint and button state for both cases and replaces the click action.
 */
#include "Scenes/Collection/CollectionPrefab.h"

namespace Vessalin
{
namespace
{
constexpr Color UndiscoveredTint{0.4F, 0.4F, 0.4F, 1};
} // namespace

REGISTER_SCENE_OBJECT(CollectionPrefab);

void CollectionPrefab::Setup(const Ptr<const CharacterData>& data, bool discovered, std::function<void()> action)
{
    nameText.SetText(discovered ? data->name : "?????");
    portrait->Show(data);
    image.SetColor(discovered ? Color() : UndiscoveredTint);
    button.SetInteractable(discovered);
    button.ReplaceOnClick(this, std::move(action));
}
} // namespace Vessalin
