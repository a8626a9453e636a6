#include "Game.h"

#include "Engine/Quick/Stage.h"

namespace Vessalin
{
Game::Game(QQuickWindow& window, const Options& options)
    : stage(std::make_unique<Stage>(window, options.clock, options.seed))
{
    Platform::Configure(options.platform);
    stage->Start(options.firstScene);
}

Game::~Game() = default;
} // namespace Vessalin
