/*
 * Posts the player's selection to the backend and shows the hero that comes back as a character
 * card. `RitualSceneController` is given the selection state, the submit service and the result
 * type as parameters; the controller here adds the flow's name and the way the result is shown.
 */
#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "Scenes/AddSkills/AddSkillsSelectionState.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Helpers/RitualBooking.h"
#include "Scenes/Helpers/RitualSceneController.h"

namespace Vessalin
{
struct AddSkillsSubmitService
{
    static Task<Ptr<PlayerCharacter>> Submit(AddSkillsSelectionState state)
    {
        const auto hero = co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<PlayerCharacter>("/skills/learnSkill", state.ToRequest()));
        // Without a hero in the answer, nothing is booked and the caller gets null.
        if (!hero)
            co_return nullptr;

        BookRitual(state, hero);
        co_return hero;
    }
};

/// The hero learns the skill of a familiar, which is consumed.
class AddSkillsSceneController
    : public RitualSceneController<AddSkillsSelectionState, AddSkillsSubmitService, PlayerCharacter>,
      public Single<AddSkillsSceneController>
{
public:
    AddSkillsSceneController() : RitualSceneController({.flow = "AddSkills"}) {}

private:
    Task<> ShowResult(AddSkillsSelectionState, PlayerCharacter hero) override { co_await ShowCharacterCard(hero); }
};

REGISTER_SCENE_OBJECT(AddSkillsSceneController);
} // namespace Vessalin
