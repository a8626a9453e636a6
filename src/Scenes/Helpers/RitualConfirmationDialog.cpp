#include "DataManager/UserDataManager.h"
#include "Scenes/etc/IConfirmationDialog.h"

namespace Vessalin
{
/// Puts a selection's terms to the player.
class RitualConfirmationDialog : public SceneObject, public IConfirmationDialog
{
    void OnCreated() override
    {
        confirmButton.OnClick(this, &RitualConfirmationDialog::Confirm);
        cancelButton.OnClick(this, &RitualConfirmationDialog::Close);
    }

    void Open(const ISelectionState& state, std::function<Task<>()> confirmAction) override
    {
        const int gold = UserDataManager::Instance()->GetGold();
        const auto terms = state.Terms(gold);
        onConfirm = std::move(confirmAction);
        messageText.SetText(terms.message);
        goldText.SetText(terms.cost ? std::to_string(gold) : "");
        costText.SetText(terms.cost.value_or(""));
        worthText.SetText(terms.worth ? std::to_string(*terms.worth) : "");
        confirmButton.SetInteractable(terms.allowed);
        Self().Show();
    }

    void Close()
    {
        Self().Hide();
        onConfirm = nullptr;
    }

    Task<> Confirm()
    {
        const auto action = onConfirm;
        Close();
        if (action)
            co_await action();
    }

    Label messageText = Bind("messageText");
    Label goldText = Bind("goldText");
    Label costText = Bind("costText");
    Label worthText = Bind("worthText");
    Button confirmButton = Bind("confirmButton");
    Button cancelButton = Bind("cancelButton");
    std::function<Task<>()> onConfirm;
};

REGISTER_SCENE_OBJECT(RitualConfirmationDialog);
} // namespace Vessalin
