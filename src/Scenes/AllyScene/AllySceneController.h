#pragma once

#include "Scenes/AllyScene/AllyPanels.h"
#include "Scenes/etc/IntroAbstract.h"

#include <array>

namespace Vessalin
{
enum class AllyTab
{
    AllyList,
    Pending,
    Requests,
    Search,
};

/// The four tabs of allies, sent invites, received invites and the search, and the counter above them.
class AllySceneController : public IntroAbstract, public Single<AllySceneController>
{
public:
    /// Reloads allies and invites, and rebuilds every tab.
    Task<> Refresh();
    Task<> CancelInvite(AllyInviteResponse invite);
    Task<> RemoveAlly(UserProfile profile);

private:
    /// Only shown; nothing here enforces it.
    static constexpr int maxAllyCount = 20;

    void OnCreated() override;
    Task<> Initialize();
    Task<> ShowTab(AllyTab tab);
    void ShowCount() const;

    /// In the order of `AllyTab`.
    std::array<Ref<AllyPanelBase>, 4> tabs{Bind("allyList"), Bind("pending"), Bind("requests"), Bind("search")};
    Label allyCount = Bind("allyCount");
};
} // namespace Vessalin
