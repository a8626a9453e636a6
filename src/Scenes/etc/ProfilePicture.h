#pragma once

#include "DataManager/Models/User.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
/// Shows the portrait that the profile has chosen. Without one, or with an unknown one, the picture stays.
Task<> LoadProfilePicture(Ref<ZoomedHeadUI> profileImage, Ptr<const UserProfile> profile);
} // namespace Vessalin
