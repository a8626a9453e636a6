/*
 * Takes a player from launch to the home screen and on to other scenes. Open and OpenFromMenu
 * return only when the wanted scene is up, so journeys can be chained without waits of their own.
 */
#include "Support/HomeTest.h"

#include "DataManager/SecureStorage.h"
#include "Engine/Scenes.h"

#include <QDirIterator>

namespace Vessalin
{
void HomeTest::StartAtHome()
{
    Launch();
    // Marks each scene as launched before, so none tells its story: for HomeScene.qml the key is
    // the prefix followed by "HomeScene".
    for (QDirIterator scenes(":/qml", {"*Scene.qml"}, QDir::Files, QDirIterator::Subdirectories); scenes.hasNext();)
        Preferences::SetInt(SecureStorage::SceneFirstLaunchPrefix + scenes.nextFileInfo().baseName().toStdString(), 1);
    Preferences::Save();
    // The bonus does not come on every start, so this waits for whatever follows the boot scene
    // and then looks which it is.
    driver->Until("the end of start-up", [] { return Scenes::CurrentName() != "BootScene"; });
    if (Scenes::CurrentName() == "LoginBonusScene")
        Tap("continueButton");
    Until("HomeScene");
}

void HomeTest::Open(const std::string& button, const std::string& scene)
{
    Tap(button);
    Until(scene);
}

void HomeTest::OpenFromMenu(const std::string& button, const std::string& scene)
{
    Tap("moreButton");
    Open("moreMenu>" + button, scene);
}
} // namespace Vessalin
