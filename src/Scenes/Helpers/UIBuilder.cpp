/*
 * Pairs each owned character with its type, registers those the controller offers, and refreshes
 * the tiles once at the end.
 */
#include "Scenes/Helpers/UIBuilder.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
void UIBuilder::Build(BaseSelectionController& controller)
{
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
    {
        const Candidate candidate{character, StaticDataManager::Instance()->TypeOf(*character)};
        // Characters without a known type are skipped before Offers sees them.
        if (candidate.data && controller.Offers(candidate))
            controller.RegisterSelectorButton(candidate);
    }
    controller.RefreshSelectorUI();
}
} // namespace Vessalin
