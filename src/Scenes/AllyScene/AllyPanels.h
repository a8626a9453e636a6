#pragma once

#include "DataManager/Models/Ally.h"
#include "DataManager/Models/User.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// One tab of the ally scene. When two rebuilds overlap, the older one stops adding rows.
class AllyPanelBase : public SceneObject
{
public:
    void Show() const { Self().Show(); }
    void Hide() const { Self().Hide(); }
    virtual Task<> Refresh() = 0;

    const Button navigationButton = Bind("navigationButton");

protected:
    /// Removes the rows, and returns the number by which the rebuild knows that it is still the latest.
    int BeginRebuild();
    bool IsLatest(int rebuild) const { return rebuild == rebuilds; }
    /// A row for each invite, about the player whom `otherPlayer` names.
    Task<> ShowInvites(std::vector<AllyInviteResponse> invites, std::string AllyInviteResponse::* otherPlayer);

    const Element contentRoot = Bind("contentRoot");
    const Template allyProfilePrefab = Bind("allyProfilePrefab");

private:
    int rebuilds = 0;
};

class AllyListPanel : public AllyPanelBase
{
public:
    Task<> Refresh() override;
};

class PendingPanel : public AllyPanelBase
{
public:
    Task<> Refresh() override;
};

class RequestsPanel : public AllyPanelBase
{
public:
    Task<> Refresh() override;
};

class SearchPanel : public AllyPanelBase
{
public:
    /// The results of the last search stay.
    Task<> Refresh() override { return {}; }

private:
    void OnCreated() override;
    Task<> Search();

    TextField inputField = Bind("inputField");
    Button searchButton = Bind("searchButton");
};
} // namespace Vessalin
