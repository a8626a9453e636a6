/*
 * Starts the formation scene: on the first frame it loads the catalogue and then sets up the
 * editor, and it passes presses of the back button to the editor.
 */
#include "Scenes/FormationScene/FormationEditorController.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class FormationSceneController : public IntroAbstract, public Single<FormationSceneController>
{
    void OnCreated() override
    {
        backButton.OnClick(this, [] { FormationEditorController::Instance()->OnBackPressed(); });
        IntroAbstract::OnCreated();
    }

    void OnFirstFrame() override { Load(); }

    Task<> Load()
    {
        const LoadingScope loading;
        co_await FormationManager::Instance()->LoadFormations();
        // Runs after a failed load too, since LoadFormations then returns normally.
        FormationEditorController::Instance()->Initialize();
    }

    Button backButton = Bind("backButton");
};

REGISTER_SCENE_OBJECT(FormationSceneController);
} // namespace Vessalin
