/*
 * Shows one of two canvases and hides the other, and sends the back button from the trees to the
 * crypt and from the crypt to the home screen. ShowBloodLinked works on selectedCharacterId, so
 * callers set that first.
 */
#include "Scenes/BloodCrypt/BloodSystemSceneController.h"

#include "Scenes/BloodLinked/BloodLinkedTreeSceneController.h"
#include "Scenes/etc/MenuButtons.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BloodSystemSceneController);

void BloodSystemSceneController::OnCreated()
{
    IntroAbstract::OnCreated();
    backButton.ReplaceOnClick(this, &BloodSystemSceneController::GoBack);
}

void BloodSystemSceneController::ShowBloodCrypt() const
{
    bloodLinkedCanvas.Hide();
    bloodCryptCanvas.Show();
}

void BloodSystemSceneController::ShowBloodLinked() const
{
    // Tested before either canvas changes, so that a missing selection leaves the present view up.
    if (selectedCharacterId.empty())
    {
        Log::Warning("No Blood path selected.");
        return;
    }
    bloodCryptCanvas.Hide();
    bloodLinkedCanvas.Show();
    treeController->Initialize(selectedCharacterId);
}

void BloodSystemSceneController::GoBack() const
{
    if (bloodLinkedCanvas.IsActive())
        ShowBloodCrypt();
    else
        MenuButtons::GoToHome();
}
} // namespace Vessalin
