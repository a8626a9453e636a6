#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Evolve/EvolveResultModal.h"
#include "Scenes/Evolve/EvolveSelectionState.h"
#include "Scenes/Helpers/RitualBooking.h"
#include "Scenes/Helpers/RitualSceneController.h"

namespace Vessalin
{
struct EvolveSubmitService
{
    static Task<Ptr<PlayerCharacter>> Submit(EvolveSelectionState state)
    {
        const Endpoint endpoint("/characters/evolve/{}/{}", state.spawn.Id(), state.Seed().Id());
        const auto evolved =
            co_await SafeTask::Run(ApiClient::Instance()->PostAsync<PlayerCharacter>(endpoint, nullptr));
        // Without an id nothing could take the spawn's place.
        if (!evolved || evolved->id.empty())
            co_return nullptr;

        std::vector consumed{state.Seed().Id()};
        // Under its old id it keeps its lock, its campaign and its brigades.
        if (evolved->id != state.spawn.Id())
            consumed.push_back(state.spawn.Id());
        BookRitual(consumed, state.Cost(), evolved);
        if (state.spawn.data->rarity == Rarity::Hero)
            UserDataManager::Instance()->MarkHero();
        co_return evolved;
    }
};

/// Takes a character to its next stage at the cost of another of its line.
class EvolveSceneController : public RitualSceneController<EvolveSelectionState, EvolveSubmitService, PlayerCharacter>,
                              public Single<EvolveSceneController>
{
public:
    EvolveSceneController() : RitualSceneController({.flow = "Evolve", .announcesFailure = true}) {}

private:
    Task<> ShowResult(EvolveSelectionState sent, PlayerCharacter evolved) override
    {
        co_await EvolveResultModal::Instance()->Show(*sent.spawn.character, sent.Seed(), evolved);
        EvolveResultModal::Instance()->Close();
        co_await ShowCharacterCard(evolved, {.before = *sent.spawn.character});
    }
};

REGISTER_SCENE_OBJECT(EvolveSceneController);
} // namespace Vessalin
