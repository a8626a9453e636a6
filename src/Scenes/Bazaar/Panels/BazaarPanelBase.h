#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// One of the bazaar's pages; `BazaarPanel` in QML.
class BazaarPanelBase : public SceneObject
{
public:
    virtual void Show() { Self().Show(); }
    void Hide() const { Self().Hide(); }
    /// Where the back button leads; null for the way out of the bazaar.
    BazaarPanelBase* BackPanel() const { return backPanel.Get(); }

private:
    Ref<BazaarPanelBase> backPanel = BindOptional("backPanel");
};
} // namespace Vessalin
