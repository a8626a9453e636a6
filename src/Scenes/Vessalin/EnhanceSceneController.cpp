/*
 * Runs the enhance ritual from request to result. `Submit` sends the selection and turns the
 * returned skills into an updated character, which it books; `ShowResult` then compares that
 * character with the one in the sent selection, and ends on the character card.
 */
#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Helpers/RitualBooking.h"
#include "Scenes/Helpers/RitualSceneController.h"
#include "Scenes/Vessalin/EnhanceResultModal.h"
#include "Scenes/Vessalin/EnhanceSelectionState.h"

namespace Vessalin
{
struct PlayerSkillListResponse
{
    std::vector<PlayerSkill> skills;
    RECORD_FIELDS(skills)
};

struct EnhanceSubmitService
{
    /// Yields the spawn with its new skills.
    static Task<Ptr<PlayerCharacter>> Submit(EnhanceSelectionState state)
    {
        // Without a reply nothing is booked, and the null result stands for the failure.
        const auto reply = co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<PlayerSkillListResponse>("/skills/enhance", state.ToRequest()));
        if (!reply)
            co_return nullptr;

        // A copy, because the selection's character must keep its old skills: `ShowResult` reads
        // them as the starting point of the bars.
        const auto enhanced = std::make_shared<PlayerCharacter>(*state.spawn.character);
        enhanced->playerSkills = reply->skills;
        BookRitual(state, enhanced);
        co_return enhanced;
    }
};

/// The Vessalin ritual: the seeds' experience passes into the spawn's skills.
class EnhanceSceneController
    : public RitualSceneController<EnhanceSelectionState, EnhanceSubmitService, PlayerCharacter>,
      public Single<EnhanceSceneController>
{
public:
    EnhanceSceneController() : RitualSceneController({.flow = "Enhance", .announcesFailure = true}) {}

private:
    Task<> ShowResult(EnhanceSelectionState sent, PlayerCharacter enhanced) override
    {
        co_await EnhanceResultModal::Instance()->Show(enhanced.playerSkills, sent.spawn.character->playerSkills);
        EnhanceResultModal::Instance()->Close();
        co_await ShowCharacterCard(enhanced);
    }
};

REGISTER_SCENE_OBJECT(EnhanceSceneController);
} // namespace Vessalin
