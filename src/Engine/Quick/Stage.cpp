/*
 * Runs the engine in one window: it scales the canvas, makes and replaces scenes, and drives the
 * frames. Step advances the clock, runs the objects and ends in FinishFrame, which deletes what
 * was destroyed and switches to a requested scene. Items are built in two stages, Make for the QML
 * items and Adopt for their scene objects. With the real clock, a single timer leads from
 * RunRealFrame through Step to PlanNextFrame, which sleeps when nothing is due until WakeUp or the
 * next wait.
 */
#include "Engine/Quick/Stage.h"

#include "Engine/Quick/Carries.h"
#include "Engine/Quick/ElementNode.h"
#include "Engine/Quick/PictureItem.h"

#include <QQmlContext>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

namespace Vessalin
{
namespace
{
// A stall skips no more of an animation than this.
constexpr double LongestDelta = 0.1;
// In seconds. It keeps the timer's milliseconds well within an int, at 3600000; a longer wait is
// slept in parts, since each frame plans the next sleep.
constexpr double LongestSleep = 3600;

Stage* currentStage = nullptr;
} // namespace

Stage::Stage(QQuickWindow& window, Clock::Mode mode, unsigned seed)
    : window(window), clock(mode, seed), templates(window), runsItself(mode == Clock::Mode::Real)
{
    currentStage = this;

    window.setColor(Qt::black);
    canvas.setParentItem(window.contentItem());
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    canvas.setClip(true);
    sceneLayer.setParentItem(&canvas);
    // Added after the scene layer, so that overlays are drawn above the scene.
    overlayLayer.setParentItem(&canvas);
    QObject::connect(&window, &QWindow::widthChanged, &canvas, [this] { FitCanvas(); });
    QObject::connect(&window, &QWindow::heightChanged, &canvas, [this] { FitCanvas(); });
    FitCanvas();

    frameTimer.setSingleShot(true);
    frameTimer.setTimerType(Qt::PreciseTimer);
    frameTimer.callOnTimeout([this] { RunRealFrame(); });
    glyphTimer.setSingleShot(true);
    glyphTimer.callOnTimeout([this] { WarmGlyphsAhead(); });
    sinceFrame.start();
    clock.SetWakeUp([this] { WakeUp(); });
}

// Takes things down in the order of their dependence: the scene, the work under way, the overlays,
// the services and then the shutdown actions. `runsItself` is cleared first so that Destroy, which
// calls WakeUp, starts no more frames.
Stage::~Stage()
{
    shuttingDown = true;
    runsItself = false;
    sceneRoot.Destroy();
    DeleteDestroyed();
    clock.Stop();
    for (const auto& stop : stopActions)
        stop();

    ElementNode::HandleOf(&overlayLayer).DestroyChildren();
    DeleteDestroyed();
    objects.RemoveServices();
    while (!shutdownActions.empty())
    {
        // Taken off the list before it runs, so that an action may register another, which then
        // runs next.
        const auto action = std::move(shutdownActions.back());
        shutdownActions.pop_back();
        action();
    }
    // Cleared last, since the actions above may still call Current.
    currentStage = nullptr;
}

bool Stage::Exists()
{
    return currentStage != nullptr;
}

Stage& Stage::Current()
{
    assert(currentStage);
    return *currentStage;
}

void Stage::Start(const std::string& firstScene, StartMemo::Storage storage)
{
    std::vector<std::string> overlays;
    for (const auto& [name, type] : ObjectRegistry::Types())
        if (type->kind == ObjectType::Kind::Overlay)
            overlays.push_back(name);
    // The first screens compile on the engine's thread while the fonts are read: the scene first, since it is made
    // first, and the overlays while it is.
    templates.Prepare(firstScene);
    for (const auto& name : overlays)
        templates.Prepare(name);
    objects.CreateServices();
    memo = StartMemo(std::move(storage));
    templates.WaitForFonts();
    memo.LoadFonts();
    for (const auto& glyphs : memo.GlyphsOf(firstScene))
        StartMemo::Warm(glyphs, PictureItem::PixelsPerUnit(&window));
    sceneName = firstScene;
    // The scene's items are made here, but their objects come only with Adopt below, after the
    // overlays have theirs. Without a first scene the empty Made passes through Adopt with no
    // effect.
    const auto first = firstScene.empty() ? Made{} : Make(Template::Named(firstScene), sceneLayer);
    for (const auto& name : overlays)
        Instantiate(Template::Named(name), ElementNode::HandleOf(&overlayLayer));
    if (first.item)
        memo.NoteFirst(firstScene, *first.item, overlayLayer);
    Adopt(first);
    FinishFrame();
}

void Stage::Step(double delta)
{
    // Keeps WakeUp from starting the timer during the frame; PlanNextFrame looks at everything
    // that was asked for once the frame is over.
    inFrame = true;
    clock.BeginFrame(delta);
    objects.RunFirstFrames();
    clock.ResumeWaits();
    objects.RunFrame();
    FinishFrame();
    inFrame = false;
}

void Stage::FinishFrame()
{
    DeleteDestroyed();
    while (!requestedScene.empty()) // A scene that hands over at once is never drawn.
        ReplaceScene();
    // The objects of a new scene get their first frame before the scene is drawn. A scene
    // requested in these callbacks waits for the end of the next frame.
    objects.RunFirstFrames();
}

void Stage::Prepare(const std::string& name)
{
    templates.Prepare(name);
    PictureItem::Prepare(memo.PicturesOf(name));
    std::ranges::move(memo.GlyphsOf(name), std::back_inserter(glyphsAhead));
    if (!glyphsAhead.empty())
        glyphTimer.start();
}

void Stage::WarmGlyphsAhead()
{
    if (glyphsAhead.empty())
        return;
    // A few at a time, so that an answer that comes meanwhile waits little.
    constexpr qsizetype charactersAtATime = 8;
    // Works from the back, so that finished entries are cheap to remove. A text of 20 characters
    // takes three turns, of 8, 8 and 4, and the timer lets other events in between them.
    auto& next = glyphsAhead.back();
    StartMemo::Warm({next.font, next.characters.left(charactersAtATime)}, PictureItem::PixelsPerUnit(&window));
    next.characters.remove(0, charactersAtATime);
    if (next.characters.isEmpty())
        glyphsAhead.pop_back();
    if (!glyphsAhead.empty())
        glyphTimer.start();
}

void Stage::RequestScene(std::string name)
{
    requestedScene = std::move(name);
    WakeUp();
}

void Stage::ReplaceScene()
{
    // Emptied before the new scene is made, so that a request made meanwhile is kept for the loop
    // in FinishFrame. An empty name never gets here.
    const auto name = std::exchange(requestedScene, {});
    sceneRoot.Destroy();
    DeleteDestroyed();
    // The new scene lays out its own texts; what was left to warm ahead would only keep its first frame waiting.
    glyphsAhead.clear();
    sceneName = name;
    if (!name.empty())
        if (const auto root = Instantiate(Template::Named(name), ElementNode::HandleOf(&sceneLayer)); root.Node())
            memo.NoteSecond(name, *root.Node()->Item());
    // Must follow the making of the scene, which takes the prepared pictures that it shows.
    PictureItem::DropPrepared();
}

Element Stage::Instantiate(const Template& source, const Element& parent)
{
    auto* parentItem = parent.Node() ? parent.Node()->Item() : nullptr;
    if (!parentItem)
    {
        Log::Defect("Instantiate needs an Item");
        return {};
    }
    return Adopt(Make(source, *parentItem));
}

// Builds the items of a template under `parent` without giving them their objects. The parent and,
// for a scene, the size are set between beginCreate and completeCreate, so that bindings and
// pictures already find them on completion.
Stage::Made Stage::Make(const Template& source, QQuickItem& parent)
{
    auto* component = source.component ? qobject_cast<QQmlComponent*>(source.component.Node()->Object())
                                       : templates.Load(source.name);
    if (!component)
    {
        Log::Defect("Instantiate needs a Component");
        return {};
    }

    // A component declared in a QML file needs the context of that file to resolve the ids and
    // properties that it uses; a template loaded by name starts from the root context.
    auto* context = source.component ? component->creationContext() : component->engine()->rootContext();
    auto* created = component->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(created);
    const bool screen = item && &parent == &sceneLayer;
    if (item)
    {
        // The QObject parent owns the item and deletes it; the visual parent, set next, places and
        // draws it.
        item->setParent(&parent);
        item->setParentItem(&parent);
        // A screen fills its layer. Sized before it is completed, its pictures know their size, and start decoding,
        // while the rest of it is made.
        if (screen)
            item->setSize(parent.size());
    }
    {
        // Those in layouts start once the layouts are done.
        std::optional<PictureItem::LayoutWait> pictures;
        if (screen)
            pictures.emplace();
        component->completeCreate();
        if (screen)
            ElementNode::HandleOf(item).UpdateLayout();
    }
    auto named = Carries::TakeNew();
    if (!item)
    {
        Log::Defect("A template made no Item: {}", component->errorString().toStdString());
        delete created;
        return {};
    }
    return {item, std::move(named)};
}

Element Stage::Adopt(const Made& made)
{
    if (!made.item)
        return {};
    auto root = ElementNode::HandleOf(made.item);
    // Set before the objects are adopted, so that they can already ask for SceneRoot. Whatever is
    // put straight into the scene layer becomes the scene's root.
    if (made.item->parentItem() == &sceneLayer)
        sceneRoot = root;
    objects.Adopt(*made.item, made.named);
    WakeUp();
    return root;
}

// Only hides and marks the item. The deletion waits for DeleteDestroyed, so that code still
// running in this frame does not lose the item under its feet.
void Stage::Destroy(ElementNode& node)
{
    auto* item = node.Item();
    destroyed.emplace_back(item);
    node.MarkDestroyed();
    item->setVisible(false);
    WakeUp();
}

void Stage::DeleteDestroyed()
{
    while (!destroyed.empty())
    {
        // Removing objects may destroy further items, so the list is swapped out before the walk
        // and the outer loop repeats until none are added. The QPointer is null if an item went
        // with its parent earlier in the walk.
        for (const auto& item : std::exchange(destroyed, {}))
        {
            if (item)
                objects.RemoveUnder(*item);
            delete item.data();
        }
    }
}

void Stage::FitCanvas()
{
    // A window wider than the design gets bars at its sides rather than a canvas too short for the screens.
    const double scale = std::min(window.width() / CanvasWidth, window.height() / DesignHeight);
    // A window without an area leaves the canvas as it was, and the division below is avoided.
    if (scale <= 0)
        return;
    canvas.setScale(scale);
    canvas.setX(std::floor((window.width() - CanvasWidth * scale) / 2));
    for (auto* layer : {&canvas, &sceneLayer, &overlayLayer})
        layer->setSize({CanvasWidth, window.height() / scale});
}

void Stage::WakeUp()
{
    if (!runsItself || inFrame)
        return;
    const double frameLeft = Clock::FrameSeconds - static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9;
    const int milliseconds = static_cast<int>(std::max(0.0, frameLeft) * 1000);
    // A frame is only ever moved forward: with 4 ms left, a timer sleeping for 2000 ms is
    // restarted at 4, while one due in 2 ms stays.
    if (!frameTimer.isActive() || frameTimer.remainingTime() > milliseconds)
        frameTimer.start(milliseconds);
}

void Stage::RunRealFrame()
{
    const double elapsed = static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9;
    sinceFrame.restart();
    // Time slept through while idle is not played back: after 5 idle seconds the step is at most
    // one frame long. After a busy frame, a stall of 0.4 s counts as 0.1.
    Step(std::min(elapsed, wasIdle ? Clock::FrameSeconds : LongestDelta));
    PlanNextFrame();
}

void Stage::PlanNextFrame()
{
    const auto wait = clock.SecondsToNextWait();
    wasIdle = !objects.WantsFrame() && destroyed.empty() && requestedScene.empty() && (!wait || *wait > 0);
    // With neither work nor a wait the timer stays off, and only a call of WakeUp brings the next
    // frame. Otherwise the sleep is rounded up, 1.2 ms to 2, so that the timer does not fire
    // before the wait is due.
    if (!wasIdle)
        WakeUp();
    else if (wait)
        frameTimer.start(static_cast<int>(std::ceil(std::min(*wait, LongestSleep) * 1000)));
}
} // namespace Vessalin
