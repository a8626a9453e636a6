#pragma once

#include "Engine/Clock.h"
#include "Platform/Platform.h"

class QQuickWindow;

namespace Vessalin
{
class Stage;

/// One run of the client, from the boot scene on, in a window that the caller provides.
class Game
{
public:
    static constexpr auto FirstScene = "BootScene";

    struct Options
    {
        PlatformOptions platform;
        Clock::Mode clock = Clock::Mode::Real;
        unsigned seed = 0;
        /// Empty for none: the services alone.
        std::string firstScene = FirstScene;
    };

    Game(QQuickWindow& window, const Options& options);
    ~Game();

private:
    std::unique_ptr<Stage> stage;
    int coroutinesBefore = 0;
};
} // namespace Vessalin
