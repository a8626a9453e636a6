#pragma once

#include "Engine/Task.h"
#include "Scenes/etc/ISelectionState.h"

namespace Vessalin
{
/// The controller of a ritual's scene, as its OK button sees it.
class ISceneController
{
public:
    virtual ~ISceneController() = default;

    virtual const ISelectionState& State() const = 0;
    virtual Task<> Submit() = 0;
};
} // namespace Vessalin
