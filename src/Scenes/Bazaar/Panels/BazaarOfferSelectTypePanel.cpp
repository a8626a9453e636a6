/*
 * Turns a click on one of three buttons into an awaited answer. Open sets up a new task source,
 * shows the panel and returns the task; Select hides the panel and then completes that task.
 */
#include "Scenes/Bazaar/Panels/BazaarOfferSelectTypePanel.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BazaarOfferSelectTypePanel);

void BazaarOfferSelectTypePanel::OnCreated()
{
    characterButton.OnClick(this, [this] { Select(BazaarTermType::Character); });
    itemButton.OnClick(this, [this] { Select(BazaarTermType::Item); });
    cancelButton.OnClick(this, [this] { Select(std::nullopt); });
}

Task<std::optional<BazaarTermType>> BazaarOfferSelectTypePanel::Open()
{
    answer = decltype(answer)(this);
    Self().Show();
    return answer.GetTask();
}

void BazaarOfferSelectTypePanel::Select(std::optional<BazaarTermType> type)
{
    Self().Hide();
    answer.Complete(type);
}
} // namespace Vessalin
