#include "Scenes/Helpers/UIBuilder.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
void UIBuilder::Build(std::string_view flow, BaseSelectionController& controller)
{
    const auto& types = StaticDataManager::Instance()->Characters();
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
    {
        const Candidate candidate{character, types.Get(character->character_data_id)};
        if (!candidate.data)
            Log::Error("{}UIBuilder: character data with id {} not found in static data", flow,
                       character->character_data_id);
        else if (controller.Offers(candidate))
            controller.RegisterSelectorButton(candidate);
    }
    controller.RefreshSelectorUI();
}
} // namespace Vessalin
