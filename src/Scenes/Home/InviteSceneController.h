#pragma once

#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
/// The home scene's panel for sharing the own invite code and redeeming another player's.
class InviteSceneController : public SceneObject, public Single<InviteSceneController>
{
public:
    Task<> Show();
    void Hide() const { Self().Hide(); }

private:
    void OnCreated() override;
    void Copy() const;
    Task<> OnInviteButtonClicked();

    Label yourInviteCodeText = Bind("yourInviteCodeText");
    Ref<ZoomedHeadUI> characterImage = Bind("characterImage");
    Label characterNameText = Bind("characterNameText");
    TextField inviteCodeText = Bind("inviteCodeText");
    Label HPText = Bind("hpText");
    Label ATKText = Bind("atkText");
    Label DEFText = Bind("defText");
    Label WISText = Bind("wisText");
    Label AGIText = Bind("agiText");
    Button copyButton = Bind("copyButton");
    Button inviteButton = Bind("redeemButton");
    Button backButton = Bind("closeButton");
    /// The character that invitations advertise.
    std::string character_data_id = Setting<std::string>("character_data_id", "9a762f60-4d88-4d74-a49f-2486e8d138f8");
};
} // namespace Vessalin
