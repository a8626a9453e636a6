/*
 * Writes the server's reply to a dismissal into the modal's labels, then opens it and hands the
 * opening task to the caller.
 */
#include "Scenes/Dismiss/DismissResultModal.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(DismissResultModal);

Task<> DismissResultModal::Show(const DismissResponse& response)
{
    if (response.gold > 0)
        goldText.SetNumber(response.gold);
    messageText.SetText(response.message);
    return Open();
}
} // namespace Vessalin
