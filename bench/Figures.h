#pragma once

#include "drive/Driver.h"
#include "sandbox/Server.h"

namespace Vessalin::Bench
{
/// The client driven in this process against the bench's sandbox, drawing every frame. Each figure is the
/// median of `runs` measurements; what the figures compare is printed to standard error as well.
struct Session
{
    Sandbox::Server& sandbox;
    Driver& driver;
    int runs = 3;
    bool campaignStarted = false;
};

/// Plays from the start to the home screen, and marks every scene as seen so that no story is told.
void PlayToHome(Driver& driver);

/// The 99th-percentile frame of a five-against-five battle, over a full repaint of its still screen.
double BattleFrameRatio(Session& session);
/// The same while the 200-node map is dragged about; leaves the campaign under way.
double MapFrameRatio(Session& session);
/// The slowest scene from its load to its first frame, in frames of 60 Hz.
double SceneOpenFrames(Session& session);
/// The resident memory after 500 scene changes, against that after the first 50, in percent more.
double MemoryGrowthPercent(Session& session);
/// Opening the slowest ritual scene with 1,000 characters, over opening it with 100. Adds to the roster.
double RosterScaling(Session& session);
} // namespace Vessalin::Bench
