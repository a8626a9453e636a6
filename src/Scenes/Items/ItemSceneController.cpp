/*
 * Opens the inventory when its scene starts and wires the back button.
 */
#include "Scenes/Items/ItemsList.h"
#include "Scenes/etc/MenuButtons.h"

namespace Vessalin
{
class ItemSceneController : public SceneObject
{
    void OnCreated() override { backButton.OnClick(this, &MenuButtons::GoToPrevious); }
    // ItemsList hides itself in OnCreated, so showing it waits until the first frame.
    void OnFirstFrame() override { ItemsList::Instance()->Show(); }

    Button backButton = Bind("backButton");
};

REGISTER_SCENE_OBJECT(ItemSceneController);
} // namespace Vessalin
