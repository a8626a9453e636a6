#pragma once

#include "DataManager/Models/Tournament.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ZoomedHeadUI;

/// The finished tournament battles, each with a replay and the other player's profile.
class TournamentHistory : public SceneObject, public Single<TournamentHistory>
{
public:
    void Show();
    void Hide() const { root.Hide(); }

private:
    void OnCreated() override;
    Task<> LoadEntries();

    Element root = Bind("root");
    Button closeButton = Bind("closeButton");
    Element contentRoot = Bind("contentRoot");
    Template historyPrefab = Bind("historyPrefab");
    /// Only the newest of overlapping loads fills the list.
    int loads = 0;
};

/// One battle of the history, as the other player fought it.
class TournamentHistoryPrefab : public SceneObject
{
public:
    void Show(const TournamentHistoryEntry& shown);

    /// "95 min(s) ago" within three hours, else the day and time in UTC.
    static std::string WhenText(DateTime createdAt, DateTime now);

private:
    void StartReplay() const;
    void ShowProfile() const;

    Ref<ZoomedHeadUI> profilePicture = Bind("profilePicture");
    Picture outcomeImage = Bind("outcomeImage");
    Label usernameText = Bind("usernameText");
    Label dateText = Bind("dateText");
    Button profileButton = Bind("profileButton");
    Button replayButton = Bind("replayButton");
    TournamentHistoryEntry entry;
};
} // namespace Vessalin
