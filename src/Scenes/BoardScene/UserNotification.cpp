/*
 * Fills one row in two steps: Setup writes what the notification itself holds, then
 * LookupUserProfile adds name, level and picture once the profile arrives.
 */
#include "Scenes/BoardScene/UserNotification.h"

#include "DataManager/UserDataManager.h"
#include "Scenes/etc/ProfilePicture.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(UserNotification);

void UserNotification::Setup(const Notification& notification, std::function<void()> onClick)
{
    messageText.SetText(notification.body);
    dayText.SetText(notification.DayText());
    confirmButton.ReplaceOnClick(this, std::move(onClick));

    if (const auto userId = notification.GetRelatedUserId(); !userId.empty())
    {
        // Not awaited, so the row is usable while the profile loads. The id is passed by value
        // because the lookup outlives this block.
        LookupUserProfile(userId);
        return;
    }
    // Without a related user there is no picture or level to show, and the title takes the place
    // of the name.
    profileImage->Self().Hide();
    levelText.Hide();
    usernameText.SetText(notification.title);
}

Task<> UserNotification::LookupUserProfile(std::string userId)
{
    const auto profile = co_await UserDataManager::Instance()->GetProfileAsync(userId, false);
    if (!profile)
        co_return;
    usernameText.SetText(profile->username);
    levelText.SetText(fmt::format("Level: {}", profile->level));
    co_await LoadProfilePicture(profileImage, profile);
}
} // namespace Vessalin
