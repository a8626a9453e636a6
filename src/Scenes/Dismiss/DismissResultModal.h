/*
 * Declares the reply to a dismissal, which carries the gold earned and a message, and the modal
 * that presents it to the player.
 */
#pragma once

#include "Engine/Record.h"
#include "Scenes/Helpers/RitualResultModal.h"

namespace Vessalin
{
struct DismissResponse
{
    int gold = 0;
    std::string message;
    RECORD_FIELDS(gold, message)
};

class DismissResultModal : public RitualResultModal, public Single<DismissResultModal>
{
public:
    Task<> Show(const DismissResponse& response);

private:
    Label messageText = Bind("messageText");
    Label goldText = Bind("goldText");
};
} // namespace Vessalin
