/*
 * Starts the inbox load when the scene object is created and keeps the loading overlay up until
 * the entries have been made.
 */
#include "Scenes/Notifications/InboxSceneController.h"

#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/Notifications/NotificationManager.h"

namespace Vessalin
{
void InboxSceneController::OnCreated()
{
    IntroAbstract::OnCreated();
    Initialize();
}

Task<> InboxSceneController::Initialize()
{
    const LoadingScope loading;
    co_await NotificationManager::Instance()->Initialize();
    CreateEntries();
}
} // namespace Vessalin
