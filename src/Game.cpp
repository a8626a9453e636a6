#include "Game.h"

#include "Engine/Log.h"
#include "Engine/Quick/Stage.h"
#include "Engine/Scenes.h"
#include "Engine/Task.h"
#include "Platform/Files.h"

namespace Vessalin
{
Game::Game(QQuickWindow& window, const Options& options)
    : stage(std::make_unique<Stage>(window, options.clock, options.seed)), coroutinesBefore(LiveCoroutines())
{
    Platform::Configure(options.platform);
    // Of all that the boot screen shows, its backdrop takes the longest: it is decoded while the screen compiles.
    if (options.firstScene == FirstScene)
        Scenes::PrepareBackdrop("Backdrops/Boot");
    const auto memo = Files::CachePath("start.json");
    stage->Start(options.firstScene,
                 {.read = [memo] { return Files::Exists(memo) ? Files::Read(memo) : std::string(); },
                  .write = [memo](const std::string& text) { Files::Write(memo, text); }});
}

Game::~Game()
{
    stage.reset();
    // Every wait ends with the run: for a frame, a timer or the player with its owner, for a request with the
    // connection.
    if (const int waiting = LiveCoroutines() - coroutinesBefore; waiting > 0)
        Log::Defect("Coroutines still waiting after the end of the run, for what nothing will complete: {}", waiting);
}
} // namespace Vessalin
