#pragma once

#include "Engine/Element.h"
#include "Platform/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QQuickItem;

namespace Vessalin
{
class Game;
class OffscreenWindow;

class DriveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real client off screen, on the stepped clock, with real pointer and key events. For the form of a
/// target see Locate.h. A command that cannot be carried out throws `DriveError`.
///
/// Time stands still while a request is under way: every command but `Wait` first lets the requests finish.
class Driver
{
public:
    static constexpr double UsualPatience = 180;

    struct Options
    {
        std::string backendUrl;
        std::string dataFolder;
        std::string firstScene = "BootScene";
        int width = 1080;
        int height = 1920;
        unsigned seed = 1;
        /// How many requests the backend holds back on purpose; those are not waited for.
        std::function<int()> heldRequests = [] { return 0; };
        /// A throwaway store when null.
        std::shared_ptr<CredentialStore> credentials;
        bool reachesDesktop = false;
        std::chrono::milliseconds requestTimeout = DefaultRequestTimeout;
        std::function<bool(const std::string& path)> mayWrite;
        /// Draws every frame, as a screen would, and times it in `frameSeconds`.
        bool draws = false;
        /// How long `Until` waits, in seconds of game time, unless it is told otherwise.
        double patience = UsualPatience;
    };

    explicit Driver(Options options);
    ~Driver();

    /// Without "#n", the first match that is not covered is taken.
    void Tap(const std::string& target);
    /// Taps the target until it is gone, as a story box goes after its last line; nothing if it is not shown.
    void Dismiss(const std::string& target);
    /// Taps the link with that id in a rich label.
    void TapLink(const std::string& target, const std::string& id);
    void Hold(const std::string& target);
    void Drag(const std::string& from, const std::string& to);
    /// Drags from the target's centre by that much, y up.
    void Swipe(const std::string& target, Vec2 by);
    /// Replaces the content of a text field.
    void Type(const std::string& target, const std::string& text);
    /// Scrolls the target into view.
    void Reveal(const std::string& target);

    void Wait(double seconds);
    void Settle();
    /// Lets time pass until the target shows, or until that scene is the current one.
    void Until(const std::string& targetOrScene);
    /// `what` names the condition in the failure.
    void Until(const std::string& what, const std::function<bool()>& holds, std::optional<double> patience = {});
    void LoadScene(const std::string& name);
    /// Ends the run and starts another on the same data folder and credential store; `betweenRuns` may change
    /// them while no run is under way.
    void Restart(const std::function<void()>& betweenRuns = {});

    int Count(const std::string& target);
    bool Shows(const std::string& target) { return Count(target) > 0; }
    bool CanReach(const std::string& target);
    Element Find(const std::string& target);
    std::string TextOf(const std::string& target);
    std::vector<std::string> TextsOf(const std::string& target);
    /// One line of JSON: the scene, and the id, text, state and rectangle of what is shown.
    std::string Look();
    void Shot(const std::string& file);
    /// Draws the screen again as it stands, every pixel of it, and yields the seconds that took. With `settled`,
    /// the requests under way finish first, and the screen shows what they brought.
    double Repaint(bool settled = true);

    /// May be changed before a `Restart`.
    Options options;
    /// With `draws`, the wall time of each frame, from its step to its last pixel; requests are not waited for
    /// in a frame.
    std::vector<double> frameSeconds;

private:
    void Frame();
    bool IsBusy() const;
    std::vector<QQuickItem*> Matches(const std::string& target);
    QQuickItem& Shown(const std::string& target);
    Vec2 PlaceOf(const std::string& target);
    void Press(Vec2 from, Vec2 to, double seconds);

    std::unique_ptr<OffscreenWindow> window;
    std::unique_ptr<Game> game;
};
} // namespace Vessalin
