/*
 * Turns the dropdown's chosen option into a call of the sort at the same place in Sorts, so
 * reordering either one requires reordering the other.
 */
#include "Scenes/Helpers/BaseSelectionController.h"

#include <array>

namespace Vessalin
{
/// Sorts a ritual's tiles.
class SelectorSortDropdown : public SceneObject
{
    /// In the order of the options.
    static constexpr std::array Sorts{
        &BaseSelectionController::SortByLevelDesc, &BaseSelectionController::SortByLevelAsc,
        &BaseSelectionController::SortByRarityDesc, &BaseSelectionController::SortByRarityAsc};

    void OnCreated() override
    {
        dropdown.OnValueChanged(this, [this](int option) {
            // Option 2 calls SortByRarityDesc; an index outside the array calls nothing.
            if (option >= 0 && option < std::ssize(Sorts))
                std::invoke(Sorts[option], *controller);
        });
    }

    Ref<BaseSelectionController> controller = Bind("selectionController");
    Dropdown dropdown = Self().As<Dropdown>();
};

REGISTER_SCENE_OBJECT(SelectorSortDropdown);
} // namespace Vessalin
