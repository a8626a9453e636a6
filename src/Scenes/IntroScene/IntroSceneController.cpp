#include "API/NotificationBanner.h"
#include "DataManager/HeroManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/IntroScene/HeroSelectionController.h"
#include "Scenes/IntroScene/StoryText.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

namespace Vessalin
{
/// Leads a new player from the opening story over the choice of a hero into the first campaign.
class IntroSceneController : public SceneObject
{
    void OnCreated() override
    {
        storyText->Self().Show();
        heroSelectionController->Self().Hide();
    }

    void OnFirstFrame() override
    {
        storyText->OnStoryFinished.Subscribe(this, &IntroSceneController::OnStoryFinished);
        heroSelectionController->OnHeroConfirmed.Subscribe(this, &IntroSceneController::OnHeroConfirmed);
        storyText->Begin();
    }

    void OnStoryFinished() const
    {
        storyText->Self().Hide();
        heroSelectionController->Self().Show();
    }

    Task<> OnHeroConfirmed(std::string heroId)
    {
        const LoadingScope loading;
        if (!co_await HeroManager::Instance()->ChooseHero(heroId))
        {
            Toast("Hero selection failed. Please try again.");
            co_return;
        }
        SecureStorage::SaveFirstLaunch(false);
        SecureStorage::SaveCurrentCampaignID(startCampaignID);
        // The backend has just made a brigade for the hero and put both on the profile. Should the sync fail, the
        // campaign fetches the brigade.
        UserDataManager::Instance()->ForgetBrigades();
        co_await UserDataManager::Instance()->SyncFromServer();
        Scenes::Load("CampaignScene");
    }

    Ref<StoryText> storyText = Bind("openingStory");
    Ref<HeroSelectionController> heroSelectionController = Bind("heroMap");
    std::string startCampaignID = Setting<std::string>("startCampaignID", "3cfc517f-1022-4a3d-8334-b69acdc4a99d");
};

REGISTER_SCENE_OBJECT(IntroSceneController);
} // namespace Vessalin
