/*
 * Lists the rewards waiting in the wagon and claims them singly or all at once. Either way the
 * backend is asked first, and only after its reply does `Unload` let the row book and show its
 * reward. `entries` holds the rows still open to `ClaimAll`, which reloads the list when it is
 * done.
 */
#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/Models/GenericResponse.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/Wagon/WagonEntryPrefab.h"
#include "Scenes/etc/IntroAbstract.h"

#include <algorithm>

namespace Vessalin
{
/// The rewards that the backend holds for the player. They reach the store only by being claimed here.
class WagonSceneController : public IntroAbstract, public Single<WagonSceneController>
{
    using Row = std::shared_ptr<WagonEntryPrefab>;

    void OnCreated() override
    {
        claimAllButton.OnClick(this, &WagonSceneController::ClaimAll);
        Initialize();
        IntroAbstract::OnCreated();
    }

    Task<> Initialize()
    {
        const LoadingScope loading;
        const auto wagon = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<Wagon>("/wagon"));
        // A failed request leaves the present rows and the "loaded" flag as they were.
        if (!wagon)
            co_return;

        entryParent.DestroyChildren();
        entries.clear();
        Self().Set("loaded", true);
        // What expires first comes first; equal dates keep the backend's order.
        std::ranges::stable_sort(wagon->entries, {}, &WagonEntry::expires_at);
        for (const auto& entry : wagon->entries)
        {
            const auto row = Instantiate<WagonEntryPrefab>(entryPrefab, entryParent);
            // Rows are set up one after another, each waiting for its fetch. The handler holds a
            // plain pointer, so that the row's own button does not keep the row alive.
            co_await row->Setup(entry, [this, tapped = row.get(), entry] { Claim(Share(tapped), entry); });
            entries.push_back(row);
        }
    }

    // True when a reply came. The loading scope ends with this call, so it does not cover the
    // reward display that follows.
    static Task<bool> PostClaim(Endpoint endpoint)
    {
        const LoadingScope loading;
        co_return co_await SafeTask::Run(ApiClient::Instance()->PostAsync<GenericResponse>(endpoint, nullptr)) !=
            nullptr;
    }

    Task<> Claim(Row row, WagonEntry entry)
    {
        if (co_await PostClaim(Endpoint("/wagon/{}/claim", entry.id)))
            co_await Unload(row);
    }

    Task<> ClaimAll()
    {
        if (!co_await PostClaim("/wagon/claim"))
            co_return;
        std::vector<Task<>> claims;
        // Walks a copy, because `Unload` erases from `entries` and would invalidate the loop's
        // iterators.
        for (const auto& row : std::vector(entries))
            claims.push_back(Unload(row));
        co_await WhenAll(std::move(claims));
        Initialize();
    }

    /// Books and shows a claimed row's reward, and then drops the row.
    Task<> Unload(Row row)
    {
        // Leaves the list before the wait, so that a `ClaimAll` started while the reward is on
        // show does not pick this row again.
        std::erase(entries, row);
        co_await row->Claim();
        row->Destroy();
    }

    Button claimAllButton = Bind("claimAllButton");
    Element entryParent = Bind("entryParent");
    Template entryPrefab = Bind("entryPrefab");
    /// The rows that have not been claimed.
    std::vector<Row> entries;
};

REGISTER_SCENE_OBJECT(WagonSceneController);
} // namespace Vessalin
