/*
 * Loads the calendars, shows one of them as rows sorted by day, and sends claims. Initialize
 * stores the reply, refills the dropdown and then renders its choice; a tap on a row leads to
 * Claim, which on success runs Initialize again for the new states. The id in currentCampaignId
 * ties this together: it survives a reload, while positions in the list may change.
 */
#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/LoginBonusScene/LoginBonusEntryPrefab.h"
#include "Scenes/etc/IntroAbstract.h"

#include <algorithm>

namespace Vessalin
{
/// The daily calendars. A claimed reward goes to the wagon, not to the store.
class LoginBonusSceneController : public IntroAbstract, public Single<LoginBonusSceneController>
{
    static constexpr double ReloadDelaySeconds = 1.5;

    void OnFirstFrame() override
    {
        loginBonusSelector.OnValueChanged(this, &LoginBonusSceneController::SelectLoginBonus);
        Initialize();
    }

    Task<> Initialize()
    {
        const LoadingScope loading;
        // A failed load returns early and leaves the calendars and rows already shown.
        const auto reply =
            co_await SafeTask::Run(ApiClient::Instance()->GetAsync<LoginBonusResponse>("/login-rewards/"));
        if (!reply)
            co_return;
        campaigns = reply->campaigns;
        RefreshDropdown();
        SelectLoginBonus(loginBonusSelector.Value());
    }

    /// Stays on the calendar shown, if it is still there.
    void RefreshDropdown() const
    {
        std::vector<std::string> names;
        std::ranges::transform(campaigns, std::back_inserter(names), &LoginBonusCampaign::name);
        loginBonusSelector.SetOptions(std::move(names));
        const auto current = std::ranges::find(campaigns, currentCampaignId, &LoginBonusCampaign::id);
        // Set without notifying, since Initialize selects right afterwards and the rows would
        // otherwise be built twice. An id no longer in the list falls back to 0; one now third
        // gives 2.
        loginBonusSelector.SetValueWithoutNotify(
            current == campaigns.end() ? 0 : static_cast<int>(current - campaigns.begin()));
    }

    void SelectLoginBonus(int index)
    {
        // Cleared before the range check, so an empty list of calendars leaves no old rows behind.
        entryParent.DestroyChildren();
        if (index < 0 || index >= std::ssize(campaigns))
            return;
        // The exchange stores the new id and returns the old one. The list scrolls back only when
        // they differ, so the reload after a claim keeps the player's place.
        if (std::exchange(currentCampaignId, campaigns[index].id) != campaigns[index].id)
            list.ScrollToStart();
        Render(campaigns[index].rewards);
    }

    void Render(std::vector<LoginBonusReward> rewards)
    {
        // Sorts its own copy; the stored campaigns keep the order of the reply.
        std::ranges::stable_sort(rewards, {}, &LoginBonusReward::day);
        for (const auto& reward : rewards)
            Instantiate<LoginBonusEntryPrefab>(entryPrefab, entryParent)->Setup(reward, [this, day = reward.day] {
                Claim(day);
            });
    }

    Task<> Claim(int day)
    {
        // Built before the first wait, so choosing another calendar meanwhile cannot redirect the
        // claim.
        const Endpoint endpoint("/login-rewards/claim/{}/{}", currentCampaignId, day);
        if (!co_await SafeTask::Run(ApiClient::Instance()->PostAsync<ClaimRewardResponse>(endpoint, nullptr)))
            co_return;
        Toast("Login Bonus claimed successfully! You can get it in your wagon.");
        co_await Delay(ReloadDelaySeconds);
        co_await Initialize();
    }

    Dropdown loginBonusSelector = Bind("loginBonusSelector");
    ScrollView list = Bind("list");
    Element entryParent = Bind("entryParent");
    Template entryPrefab = Bind("entryPrefab");
    std::vector<LoginBonusCampaign> campaigns;
    std::string currentCampaignId;
};

REGISTER_SCENE_OBJECT(LoginBonusSceneController);
} // namespace Vessalin
