#include "Faults/WayOut.h"

#include "Engine/Quick/Properties.h"
#include "Engine/Quick/Stage.h"
#include "Engine/Scenes.h"
#include "drive/Locate.h"

#include <set>
#include <string>

namespace Vessalin
{
namespace
{
const std::set<std::string> ExitIds{"backButton",     "closeButton", "cancelButton", "denyButton",
                                    "continueButton", "okButton",    "skipButton",   "storyBox"};
const std::set<std::string> ExitTexts{"Home", "Back", "Close", "Cancel", "Continue", "OK", "No"};
/// Home itself, and the screens that lead only forwards by design: start-up and the first choice of a hero.
const std::set<std::string> OneWayScenes{"HomeScene", "BootScene", "IntroScene"};
constexpr double LongestCover = 4;
constexpr double LongestBattle = 120;
constexpr double Step = 0.5;
} // namespace

bool TakesPointer(const QQuickItem& item)
{
    return item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");
}

bool HasWayOut()
{
    auto& canvas = Stage::Current().Canvas();
    const auto scene = Scenes::CurrentName();
    for (auto* item : Locate::All(canvas))
    {
        if (!item->isEnabled() || !Locate::IsReachable(canvas, *item))
            continue;
        if (ExitIds.contains(IdOf(*item).toStdString()) || ExitTexts.contains(Locate::TextOf(*item)))
            return true;
        if (OneWayScenes.contains(scene) && TakesPointer(*item))
            return true;
    }
    return false;
}

bool AwaitWayOut(Driver& driver, const std::function<void()>& beforeEachWait)
{
    // Each screen has its own time: a battle that fails to load covers its way out for a while, and then the screen
    // it returns to may cover its own as it loads.
    auto scene = Scenes::CurrentName();
    for (double waited = 0, total = 0; !HasWayOut(); waited += Step, total += Step)
    {
        beforeEachWait();
        if (const auto now = Scenes::CurrentName(); now != scene)
        {
            scene = now;
            waited = 0;
        }
        if (waited >= (scene == "BattleScene" ? LongestBattle : LongestCover) || total >= LongestBattle)
            return false;
        driver.Wait(Step);
    }
    return true;
}
} // namespace Vessalin
