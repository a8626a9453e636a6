/*
 * Finds the character the profile names and, once its sprite has loaded, passes it to the head
 * view; a null profile skips the lookup.
 */
#include "Scenes/etc/ProfilePicture.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"

namespace Vessalin
{
Task<> LoadProfilePicture(Ref<ZoomedHeadUI> profileImage, Ptr<const UserProfile> profile)
{
    if (const auto data = profile ? StaticDataManager::Instance()->Characters().Get(profile->picture) : nullptr)
        profileImage->SetSprite(co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(data));
}
} // namespace Vessalin
