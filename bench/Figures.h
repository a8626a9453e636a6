#pragma once

#include "drive/Driver.h"
#include "sandbox/Server.h"

#include <functional>
#include <optional>

namespace Vessalin::Bench
{
/// The slowest scene to open, against the floor's first frame in the same stretch of time.
struct Openings
{
    double openSeconds = 0;
    /// A full repaint of that scene's first frame, as it stood.
    double repaintSeconds = 0;
    double floorSeconds = 0;
};

/// The client driven in this process against the bench's sandbox, drawing every frame. Each figure is the
/// median of `runs` measurements; what the figures compare is printed to standard error as well.
struct Session
{
    Sandbox::Server& sandbox;
    Driver& driver;
    int runs = 3;
    /// Starts the floor once, and yields the seconds to its first frame.
    std::function<double()> floorStart;
    bool campaignStarted = false;
    /// The three figures of opening share one measurement.
    std::optional<Openings> openings;
};

/// Plays from the start to the home screen, and marks every scene as seen so that no story is told.
void PlayToHome(Driver& driver);

/// The 99th-percentile frame of a five-against-five battle, over a full repaint of its still screen.
double BattleFrameRatio(Session& session);
/// The same while the 200-node map is dragged about; leaves the campaign under way.
double MapFrameRatio(Session& session);
/// The slowest scene from its load to its first frame, in frames of 60 Hz.
double SceneOpenFrames(Session& session);
/// The same over the floor's first frame, which a machine's pace moves alike.
double SceneOpenRatio(Session& session);
/// The same less a full repaint of that first frame: what making the scene costs, over the floor's first frame.
double SceneBuildRatio(Session& session);
/// The resident memory after 500 scene changes, against that after the first 50, in percent more.
double MemoryGrowthPercent(Session& session);
/// Opening the slowest ritual scene with 1,000 characters, over opening it with 100. Adds to the roster.
double RosterScaling(Session& session);
} // namespace Vessalin::Bench
