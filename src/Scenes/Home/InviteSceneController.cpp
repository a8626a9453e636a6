/*
 * Shows the player's own invite code beside a showcase character, copies that code to the
 * clipboard, and redeems a code typed in. Show fills the labels and waits for the sprite before it
 * makes the panel visible; redeeming posts the typed code and reports success in a toast.
 */
#include "Scenes/Home/InviteSceneController.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/MediaManager.h"
#include "DataManager/Models/GenericResponse.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Platform/Device.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

namespace Vessalin
{
namespace
{
struct ReferralRequest
{
    std::string code;
    RECORD_FIELDS(code)
};
} // namespace

REGISTER_SCENE_OBJECT(InviteSceneController);

void InviteSceneController::OnCreated()
{
    inviteButton.OnClick(this, &InviteSceneController::OnInviteButtonClicked);
    backButton.OnClick(this, &InviteSceneController::Hide);
    copyButton.OnClick(this, &InviteSceneController::Copy);
}

Task<> InviteSceneController::Show()
{
    const auto profile = UserDataManager::Instance()->Profile();
    // Set before the showcase is looked up; without a profile the label is emptied.
    yourInviteCodeText.SetText(profile ? profile->invite_code : "");
    const auto showcase = StaticDataManager::Instance()->Characters().Get(character_data_id);
    if (!showcase)
    {
        Log::Warning("InviteSceneController: there is no showcase character '{}'", character_data_id);
        co_return;
    }

    // Nothing of the showcase is written until the sprite has loaded, so the panel opens with its
    // values in place.
    characterImage->SetSprite(co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(showcase));
    characterNameText.SetText(showcase->name);
    HPText.SetNumber(showcase->max_stats.HP);
    ATKText.SetNumber(showcase->max_stats.ATK);
    DEFText.SetNumber(showcase->max_stats.DEF);
    WISText.SetNumber(showcase->max_stats.WIS);
    AGIText.SetNumber(showcase->max_stats.AGI);
    Self().Show();
}

void InviteSceneController::Copy() const
{
    // Takes the text from the label, so Show must have filled it first.
    Device::CopyToClipboard(yourInviteCodeText.Text());
    Toast("Invite code copied to clipboard.");
}

Task<> InviteSceneController::OnInviteButtonClicked()
{
    // Stays until the request has finished, whether or not it succeeded.
    const LoadingScope loading;
    const ReferralRequest request{inviteCodeText.Value()};
    if (co_await SafeTask::Run(ApiClient::Instance()->PostAsync<GenericResponse>("/social/referral/use", request)))
        Toast("Invitation accepted successfully! Check your wagon for rewards.");
}
} // namespace Vessalin
