/*
 * Abstracts a dialog that is given a selection's state and an asynchronous action to confirm.
 */
#pragma once

#include "Engine/Task.h"
#include "Scenes/etc/ISelectionState.h"

namespace Vessalin
{
class IConfirmationDialog
{
public:
    virtual ~IConfirmationDialog() = default;

    virtual void Open(const ISelectionState& state, std::function<Task<>()> onConfirm) = 0;
};
} // namespace Vessalin
