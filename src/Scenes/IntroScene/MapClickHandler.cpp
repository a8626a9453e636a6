/*
 * Places a marker for each hero on the map and turns a tap into a hero selection. PlaceHeroes
 * divides the map among the listed ids and keeps the areas, which OnTap later searches. Markers
 * and taps convert between the map's 0 to 1 coordinates and local ones measured from the middle,
 * so the two conversions must stay inverse. An empty hero list leaves no areas to hit and
 * activates the retry button.
 */
#include "DataManager/HeroManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/IntroScene/HeroArea.h"
#include "Scenes/IntroScene/HeroSelectionController.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

#include <algorithm>

namespace Vessalin
{
/// The map on which the heroes stand; a tap selects the hero of that area.
class MapClickHandler : public SceneObject
{
    void OnCreated() override
    {
        retryButton.OnClick(this, &MapClickHandler::ReloadHeroes);
        PlaceHeroes();
    }

    void PlaceHeroes()
    {
        const auto& heroes = HeroManager::Instance()->Heroes();
        std::vector<std::string> ids;
        std::ranges::transform(heroes, std::back_inserter(ids), &HeroInfo::id);
        // The areas keep the order of the ids, so one index serves both heroes and areas in the
        // loop below.
        areas = DivideMap(ids);
        retryButton.SetActive(heroes.empty());

        const auto size = Self().Size();
        for (std::size_t index = 0; index < heroes.size(); ++index)
        {
            const auto marker = markerPrefab.Instantiate(Self());
            // A seat at 0.5, 0.8 on a map of 1000 by 800 lands at 0, 240.
            marker.SetPosition({(areas[index].seat.x - 0.5F) * size.x, (areas[index].seat.y - 0.5F) * size.y});
            marker.Set("name", heroes[index].name);
            if (auto* portrait = marker.Find("portrait").Carried<CharacterPortrait>())
                portrait->Show(StaticDataManager::Instance()->Characters().Get(heroes[index].id));
        }
    }

    /// Start-up goes on when the list of heroes fails to load, and this scene has no other way forward.
    Task<> ReloadHeroes()
    {
        const LoadingScope loading;
        co_await HeroManager::Instance()->LoadHeroesAsync();
        // PlaceHeroes adds markers without removing earlier ones, so it relies on being run again
        // only after an empty list.
        PlaceHeroes();
    }

    void OnTap(const PointerEvent& event) override
    {
        const auto local = Self().FromCanvas(event.position);
        const auto size = Self().Size();
        // Undoes the marker conversion: 0, 240 on a map of 1000 by 800 becomes 0.5, 0.8.
        const Vec2 point{local.x / size.x + 0.5F, local.y / size.y + 0.5F};
        const auto area = std::ranges::find_if(
            areas, [&](const auto& each) { return IsPointInPolygon(point, each.normalizedCorners); });
        if (area != areas.end())
            heroSelectionController->SelectHero(area->heroId);
    }

    Ref<HeroSelectionController> heroSelectionController = Bind("heroSelectionController");
    Template markerPrefab = Bind("markerPrefab");
    Button retryButton = Bind("retryButton");
    std::vector<HeroArea> areas;
};

REGISTER_SCENE_OBJECT(MapClickHandler);
} // namespace Vessalin
