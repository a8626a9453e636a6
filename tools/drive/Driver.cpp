/*
 * Turns commands on named targets into pointer and key events for a game that runs in an offscreen
 * window. A command looks its target up through `Matches`, which lets requests finish first, and
 * `PlaceOf` turns the item found into a point that `Press` can use. `Press` runs a `Frame` after
 * each event, and `Frame` moves the stage and the window's animations on by the same amount. The
 * window lives as long as the driver, while `Restart` replaces the game inside it.
 */
#include "drive/Driver.h"

#include "Engine/Quick/Convert.h"
#include "Engine/Quick/ElementNode.h"
#include "Engine/Quick/Properties.h"
#include "Engine/Quick/Stage.h"
#include "Engine/Record.h"
#include "Game.h"
#include "Platform/CredentialStore.h"
#include "drive/Locate.h"
#include "drive/OffscreenWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace Vessalin
{
namespace
{
using namespace std::chrono_literals;

// Real time, unlike the patience of `Until`, which is measured on the game's clock.
constexpr auto RequestPatience = 60s;
constexpr auto RealFrame = 16ms;
constexpr double HoldSeconds = 1.5;
constexpr double DragSeconds = 0.3;
constexpr int MostDismissTaps = 50;
constexpr int LinkSearchStep = 16;

struct SeenElement
{
    std::string id;
    std::string text;
    bool enabled = false;
    std::vector<int> rect;
    RECORD_FIELDS(id, text, enabled, rect)
};

struct SeenScreen
{
    std::string scene;
    std::vector<SeenElement> elements;
    RECORD_FIELDS(scene, elements)
};

QQuickItem& Canvas()
{
    return Stage::Current().Canvas();
}

// Without a running event loop, `processEvents` leaves out the objects given to `deleteLater`, so
// their deletion is sent by hand; they would pile up otherwise.
void ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QElapsedTimer StartedTimer()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

double Seconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// False when time ran out first.
bool ProcessEventsWhile(const std::function<bool()>& busy, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // Events are handled once even if nothing is busy, and `busy` is asked before the deadline, so
    // work that ends in the last round still counts as done.
    for (ProcessEvents(); busy(); ProcessEvents())
    {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(100);
    }
    return true;
}
} // namespace

// The size is read from the member because the parameter of the same name has been moved from.
// This relies on `options` being declared before `window`.
Driver::Driver(Options options)
    : options(std::move(options)),
      window(std::make_unique<OffscreenWindow>(QSize(this->options.width, this->options.height)))
{
    Restart();
}

// The game goes while its window still exists, and the deletions it posted are carried out before
// the window follows.
Driver::~Driver()
{
    game.reset();
    ProcessEvents();
}

// The old game is gone before `betweenRuns` is called, and the options are read after it, so what
// the callback changes in them holds for the new run.
void Driver::Restart(const std::function<void()>& betweenRuns)
{
    game.reset();
    ProcessEvents();
    if (betweenRuns)
        betweenRuns();
    // The new store is kept in `options`, so that later restarts find the same credentials.
    if (!options.credentials)
        options.credentials = std::make_shared<CredentialStore>();
    const PlatformOptions platform{.backendUrl = Platform::CheckBackendUrl(options.backendUrl),
                                   .dataFolder = Platform::CheckDataFolder(options.dataFolder),
                                   .credentials = options.credentials,
                                   .reachesDesktop = options.reachesDesktop,
                                   .requestTimeout = options.requestTimeout,
                                   .mayWrite = options.mayWrite};
    game = std::make_unique<Game>(window->Window(),
                                  Game::Options{platform, Clock::Mode::Stepped, options.seed, options.firstScene});
}

void Driver::Tap(const std::string& target)
{
    const auto place = PlaceOf(target);
    Press(place, place, 0);
}

void Driver::Dismiss(const std::string& target)
{
    for (int taps = 0; Shows(target); ++taps)
    {
        // The check comes before the tap: after 50 taps a target that still shows is an error,
        // which keeps a stuck one from looping for ever.
        if (taps == MostDismissTaps)
            throw DriveError(target + " does not go away");
        Tap(target);
    }
}

// Asks the label for the link at the points of a grid, row by row, and taps the first point that
// answers with `id`. A label 40 wide is probed at x 16 and 32.
void Driver::TapLink(const std::string& target, const std::string& id)
{
    auto& label = Shown(target);
    for (int y = LinkSearchStep; y < label.height(); y += LinkSearchStep)
    {
        for (int x = LinkSearchStep; x < label.width(); x += LinkSearchStep)
        {
            QString link;
            QMetaObject::invokeMethod(&label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(double, x),
                                      Q_ARG(double, y));
            if (link == ToQt(id))
            {
                const auto place = ToCentred(Canvas(), Canvas().mapFromItem(&label, QPointF(x, y)));
                Press(place, place, 0);
                return;
            }
        }
    }
    throw DriveError(fmt::format("{} has no link {}", target, id));
}

void Driver::Hold(const std::string& target)
{
    const auto place = PlaceOf(target);
    Press(place, place, HoldSeconds);
}

void Driver::Drag(const std::string& from, const std::string& to)
{
    const auto start = PlaceOf(from);
    // Both ends are found before the button goes down, so a missing one throws without leaving it
    // pressed.
    Press(start, PlaceOf(to), DragSeconds);
}

void Driver::Swipe(const std::string& target, Vec2 by)
{
    const auto place = PlaceOf(target);
    Press(place, place + by, DragSeconds);
}

// The tap is what gives the focus; the check then looks at the item that holds it. Select-all and
// backspace empty the field first, so an empty `text` just clears it.
void Driver::Type(const std::string& target, const std::string& text)
{
    Tap(target);
    const auto* focused = window->Window().activeFocusItem();
    if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw DriveError(target + " takes no text");
    window->SendKey(Qt::Key_A, Qt::ControlModifier);
    window->SendKey(Qt::Key_Backspace, Qt::NoModifier);
    // Whole code points are sent, so that a character outside the 16-bit range arrives as one key
    // and not as two halves.
    for (const char32_t letter : ToQt(text).toUcs4())
        window->SendKey(Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&letter, 1));
    Frame();
}

void Driver::Reveal(const std::string& target)
{
    Locate::Reveal(Shown(target));
    Frame();
}

void Driver::Wait(double seconds)
{
    for (int frames = RoundHalfEven(seconds / Clock::FrameSeconds); frames > 0; --frames)
    {
        // The result is ignored on purpose: requests get up to 16 ms of real time per frame, and
        // then the frame runs whether or not they are done.
        ProcessEventsWhile([this] { return IsBusy(); }, RealFrame);
        Frame();
    }
}

// Repeats until a finished frame leaves no new requests, with the full patience for each round.
// The layouts are brought up to date last, so that positions read afterwards are current.
void Driver::Settle()
{
    do
    {
        if (!ProcessEventsWhile([this] { return IsBusy(); }, RequestPatience))
            throw DriveError("the backend does not answer");
        // A reply may have asked for another scene, which may send requests of its own.
        Stage::Current().FinishFrame();
    } while (IsBusy());
    window->Polish();
}

void Driver::Until(const std::string& targetOrScene)
{
    // A name that is both a scene and an element's id is taken as the scene.
    if (Scenes::Exists(targetOrScene))
        Until(targetOrScene, [&] { return Scenes::CurrentName() == targetOrScene; });
    else
        Until(targetOrScene, [&] { return Shows(targetOrScene); });
}

// The condition is tested before the deadline and before any frame, so one that already holds
// costs no frame, and a patience of 0 means a single test.
void Driver::Until(const std::string& what, const std::function<bool()>& holds, std::optional<double> patience)
{
    const double deadline = Time::Unscaled() + patience.value_or(options.patience);
    for (Settle(); !holds(); Settle())
    {
        if (Time::Unscaled() >= deadline)
            throw DriveError(fmt::format("waited in vain for {} in {}", what, Scenes::CurrentName()));
        Frame();
    }
}

void Driver::LoadScene(const std::string& name)
{
    Settle();
    if (!Scenes::Exists(name))
        throw DriveError("there is no scene " + name);
    Scenes::Load(name);
    Frame();
}

int Driver::Count(const std::string& target)
{
    return static_cast<int>(Matches(target).size());
}

// One uncovered match is enough, and no match at all yields false where `Shown` would throw.
bool Driver::CanReach(const std::string& target)
{
    return std::ranges::any_of(Matches(target), [](auto* item) { return Locate::IsReachable(Canvas(), *item); });
}

Element Driver::Find(const std::string& target)
{
    return ElementNode::HandleOf(&Shown(target));
}

std::string Driver::TextOf(const std::string& target)
{
    return Locate::TextOf(Shown(target));
}

std::vector<std::string> Driver::TextsOf(const std::string& target)
{
    std::vector<std::string> texts;
    for (const auto* item : Matches(target))
        texts.push_back(Locate::TextOf(*item));
    return texts;
}

std::string Driver::Look()
{
    Settle();
    SeenScreen screen{.scene = Scenes::CurrentName()};
    for (const auto* item : Locate::All(Canvas()))
    {
        // In the canvas's own coordinates, from its top left corner and rounded to whole numbers,
        // not centred like the places that `Press` takes.
        const auto rect = item->mapRectToItem(&Canvas(), item->boundingRect()).toRect();
        screen.elements.push_back({IdOf(*item).toStdString(),
                                   Locate::TextOf(*item),
                                   item->isEnabled(),
                                   {rect.x(), rect.y(), rect.width(), rect.height()}});
    }
    return ToJson(screen);
}

void Driver::Shot(const std::string& file)
{
    Settle();
    constexpr int quickCompression = 80;
    // The folder is made first, as `save` does not create it. The format follows from the file's
    // suffix; for PNG a high quality means light compression, which is quicker and loses nothing.
    if (!QFileInfo(ToQt(file)).dir().mkpath(".") || !window->Render().save(ToQt(file), nullptr, quickCompression))
        throw DriveError("could not write " + file);
}

double Driver::Repaint(bool settled)
{
    if (settled)
        Settle();
    // Started after `Settle`, so that waiting for requests is not counted.
    const QElapsedTimer took = StartedTimer();
    window->Draw(true);
    return Seconds(took);
}

// The order matters: the stage steps, the animations follow, then the layouts adapt to both, and
// the drawing shows the result. Without `draws` the layouts are still updated, since lookups
// depend on them.
void Driver::Frame()
{
    const QElapsedTimer took = StartedTimer();
    Stage::Current().Step(Clock::FrameSeconds);
    window->Advance(Clock::FrameSeconds);
    window->Polish();
    if (!options.draws)
        return;
    window->Draw();
    frameSeconds.push_back(Seconds(took));
}

// Requests held back on purpose are allowed for: with 2 held and 3 open the driver is busy, with 2
// open it is not. Counting them would make `Settle` run out of patience.
bool Driver::IsBusy() const
{
    return Clock::Current().OutsideWorkCount() > options.heldRequests();
}

std::vector<QQuickItem*> Driver::Matches(const std::string& target)
{
    Settle();
    return Locate::Find(Canvas(), target);
}

// Prefers the first match that a pointer can reach, but falls back to the first of all, so that
// covered elements can still be read. `PlaceOf` therefore has to test again.
QQuickItem& Driver::Shown(const std::string& target)
{
    const auto matches = Matches(target);
    if (matches.empty())
        throw DriveError(fmt::format("{} is not shown in {}", target, Scenes::CurrentName()));
    const auto reachable =
        std::ranges::find_if(matches, [](auto* item) { return Locate::IsReachable(Canvas(), *item); });
    return reachable == matches.end() ? *matches.front() : **reachable;
}

Vec2 Driver::PlaceOf(const std::string& target)
{
    auto& item = Shown(target);
    if (!Locate::IsReachable(Canvas(), item))
        throw DriveError(fmt::format("{} is covered or off screen in {}", target, Scenes::CurrentName()));
    return ToCentred(Canvas(), Canvas().mapFromScene(Locate::CentreOf(item)));
}

// Both places are in centred canvas coordinates. A press of 0 seconds is just down and up; a
// longer one sends a move in each frame, even if the place stays the same. With 3 frames the moves
// lie at 1/3, 2/3 and the whole way, so the last one is exactly at `to`.
void Driver::Press(Vec2 from, Vec2 to, double seconds)
{
    const auto send = [this](QEvent::Type type, Vec2 place) {
        window->SendPointer(type, Canvas().mapToScene(FromCentred(Canvas(), place)));
        Frame();
    };
    send(QEvent::MouseButtonPress, from);
    const int frames = RoundHalfEven(seconds / Clock::FrameSeconds);
    for (int frame = 1; frame <= frames; ++frame)
        send(QEvent::MouseMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    send(QEvent::MouseButtonRelease, to);
}
} // namespace Vessalin
