/*
 * Fills a carousel tile with an owned character and, on a tap, selects that character in the
 * profile scene if there is one.
 */
#include "Scenes/etc/CarouselItem.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/ProfileScene/ProfileSceneController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CarouselItem);

void CarouselItem::Setup(const Ptr<PlayerCharacter>& playerCharacter)
{
    character = playerCharacter;
    // A null character is still stored, but the portrait stays as it was; `Clear` is what empties
    // it.
    if (!character)
        return;
    if (const auto data = StaticDataManager::Instance()->TypeOf(*character))
        portrait->Show(data);
}

void CarouselItem::OnTap(const PointerEvent&)
{
    if (const auto profileScene = ProfileSceneController::Instance())
        profileScene->SelectCharacter(character);
}
} // namespace Vessalin
