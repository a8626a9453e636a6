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
    BazaarPanelBase* BackPanel() const { return backPanel; }
    void SetBackPanel(BazaarPanelBase* panel) { backPanel = panel; }

private:
    // Another page of the same screen, which lasts as long as this one.
    BazaarPanelBase* backPanel = nullptr;
};
} // namespace Vessalin
