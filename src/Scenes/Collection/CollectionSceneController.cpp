/*
 * Pages through the character types by search text and filter. Initialize loads the types once;
 * afterwards a new search, filter or page ends in Refresh, which runs the query again, limits the
 * page and tells the grid how many cells it has. The grid's fill callback reads matches and
 * currentPage, so Refresh sets both before it calls SetCount.
 */
#include "DataManager/CollectionManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/Collection/CharacterDataPrefab.h"
#include "Scenes/Collection/CollectionPrefab.h"
#include "Scenes/Collection/CollectionQuery.h"
#include "Scenes/etc/IntroAbstract.h"
#include "Scenes/etc/RecycledGrid.h"

#include <algorithm>

namespace Vessalin
{
/// Every character type, discovered or not. It changes nothing.
class CollectionSceneController : public IntroAbstract, public Single<CollectionSceneController>
{
    static constexpr int PageSize = 100;
    static constexpr double SearchDelay = 0.25;

    static bool IsDiscovered(const std::string& id) { return CollectionManager::Instance()->HasCollectedCharacter(id); }

    void OnFirstFrame() override { Initialize(); }

    void Initialize()
    {
        characters = StaticDataManager::Instance()->Characters().Values();
        progressText.SetText(fmt::format("{} of {} discovered",
                                         std::ranges::count_if(characters, IsDiscovered, &CharacterData::id),
                                         characters.size()));
        BuildDropdown();
        contentRoot->OnFill<CollectionPrefab>(this, [this](CollectionPrefab& cell, int index) {
            // The index counts within the page: with currentPage 1, index 5 is match 105. An index
            // outside the matches throws instead of reading past the end.
            const auto& type = matches.at(currentPage * PageSize + index);
            // The action holds its own copy of the pointer, so it still opens the same type after
            // Refresh has replaced matches.
            cell.Setup(type, IsDiscovered(type->id), [this, type] { OpenCharacterView(type); });
        });
        searchInput.OnValueChanged(this, [this] { pendingSearch.Start([this] { return OnSearchChanged(); }); });
        selector.OnValueChanged(this, [this] { Refresh(0); });
        previousButton.OnClick(this, [this] { Refresh(currentPage - 1); });
        nextButton.OnClick(this, [this] { Refresh(currentPage + 1); });
        Refresh(0);
    }

    void BuildDropdown()
    {
        // Options and filters grow in step: position 0 is "All" and the initial empty filter, so
        // the selector's value indexes filters directly. This must run only once, as filters is
        // never cleared.
        std::vector<std::string> options{"All"};
        for (const auto& filter : FiltersFor(characters))
        {
            filters.emplace_back(filter);
            options.push_back(fmt::format("{} {}", ToString(filter.rarity), filter.stage));
        }
        selector.SetOptions(std::move(options));
    }

    Task<> OnSearchChanged()
    {
        // Only typing waits here; the selector and the page buttons refresh directly.
        co_await Delay(SearchDelay);
        Refresh(0);
    }

    void Refresh(int page)
    {
        contentRoot->ScrollToStart();
        matches = CollectionQuery{searchInput.Value(), filters.at(selector.Value())}.Select(characters, IsDiscovered);
        const int count = static_cast<int>(matches.size());
        // Rounds up, and keeps one page for an empty result: 0 matches give 1 page, 100 give 1 and
        // 101 give 2.
        const int pages = std::max(1, (count + PageSize - 1) / PageSize);
        // Keeps the page within the new result, so the buttons can pass currentPage plus or minus
        // one unchecked.
        currentPage = std::clamp(page, 0, pages - 1);

        // The last page may be partly filled: 230 matches with currentPage 2 leave 30 cells.
        contentRoot->SetCount(std::min(PageSize, count - currentPage * PageSize));
        pageText.SetText(fmt::format("Page {} of {}", currentPage + 1, pages));
        previousButton.SetInteractable(currentPage > 0);
        nextButton.SetInteractable(currentPage + 1 < pages);
    }

    Task<> OpenCharacterView(Ptr<const CharacterData> data)
    {
        const auto details = Instantiate<CharacterDataPrefab>(Template::Named("CharacterDataPrefab"), Self());
        details->Setup(data);
        co_await details->WaitForClose();
        // Closing only hides the details, so they are removed here once the wait has ended.
        details->Destroy();
    }

    TextField searchInput = Bind("searchInput");
    Dropdown selector = Bind("selector");
    Ref<RecycledGrid> contentRoot = Bind("contentRoot");
    Button previousButton = Bind("previousButton");
    Button nextButton = Bind("nextButton");
    Label pageText = Bind("pageText");
    Label progressText = Bind("progressText");
    CharacterTypes characters;
    CharacterTypes matches;
    /// One for each option of the selector.
    std::vector<std::optional<RarityAndStage>> filters{std::nullopt};
    int currentPage = 0;
    Routine pendingSearch{this};
};

REGISTER_SCENE_OBJECT(CollectionSceneController);
} // namespace Vessalin
