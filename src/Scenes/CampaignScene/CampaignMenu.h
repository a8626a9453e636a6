#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The menu over the campaign's map. It stays open beneath what its buttons open.
class CampaignMenu : public SceneObject, public Single<CampaignMenu>
{
public:
    void Toggle() const { Self().SetActive(!Self().IsActive()); }
    void Open() const { Self().Show(); }
    void Close() const { Self().Hide(); }

private:
    void OnFirstFrame() override;

    Button withdrawButton = Bind("withdrawButton");
    Button itemsButton = Bind("itemsButton");
    Button shopButton = Bind("shopButton");
    Button closeButton = Bind("closeButton");
};
} // namespace Vessalin
