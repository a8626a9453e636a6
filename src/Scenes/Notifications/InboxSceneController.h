#pragma once

#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
/// Base of a scene that loads the inbox once and lists a part of it. The scene carries a `NotificationManager`.
class InboxSceneController : public IntroAbstract
{
protected:
    /// After the load, also when it has failed.
    virtual void CreateEntries() = 0;

    const Element entryParent = Bind("entryParent");
    const Template entryPrefab = Bind("entryPrefab");

private:
    void OnCreated() override;
    Task<> Initialize();
};
} // namespace Vessalin
