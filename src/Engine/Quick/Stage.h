#pragma once

#include "Engine/Clock.h"
#include "Engine/Quick/ObjectRegistry.h"
#include "Engine/Quick/StartMemo.h"
#include "Engine/Quick/TemplateLibrary.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Vessalin
{
class Carries;

/// One run of the engine in a window: the canvas, the current scene and the main loop.
class Stage
{
public:
    static constexpr double CanvasWidth = 1080;
    static constexpr double DesignHeight = 1920;

    Stage(QQuickWindow& window, Clock::Mode mode, unsigned seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& Current();
    /// Whether a run is under way, for what works outside one too.
    static bool Exists();

    /// Creates the services and overlays, and then the first scene, whose items are made before the overlays so
    /// that its pictures decode meanwhile. What the last start showed is readied from `storage`, and this one's kept.
    void Start(const std::string& firstScene, StartMemo::Storage storage = {});
    /// Runs one frame. The real clock calls this itself, and only while something moves or waits.
    void Step(double delta);
    /// The end of a frame, in which no time passes: removals, the scene load and first-frame callbacks.
    void FinishFrame();
    void WakeUp();

    void RequestScene(std::string name);
    /// Compiles the scene in the background, and fits the pictures and lays out the characters that it showed when it
    /// followed the first.
    void Prepare(const std::string& name);
    Element Instantiate(const Template& source, const Element& parent);
    void Destroy(ElementNode& node);

    /// The action runs once all scene objects are removed, and before what it was registered after.
    void AtShutdown(std::function<void()> action) { shutdownActions.push_back(std::move(action)); }
    /// The action ends work under way, so that it is unwound while everything it uses still exists.
    void BeforeShutdown(std::function<void()> action) { stopActions.push_back(std::move(action)); }
    bool IsShuttingDown() const { return shuttingDown; }

    const std::string& SceneName() const { return sceneName; }
    const Element& SceneRoot() const { return sceneRoot; }
    QQuickItem& Canvas() { return canvas; }
    QQuickItem& OverlayLayer() { return overlayLayer; }
    TemplateLibrary& Templates() { return templates; }

    Event<> OnButtonTapped;

private:
    /// The items of a template, made but not yet given their objects.
    struct Made
    {
        QQuickItem* item = nullptr;
        QList<Carries*> named;
    };

    Made Make(const Template& source, QQuickItem& parent);
    Element Adopt(const Made& made);
    void FitCanvas();
    void DeleteDestroyed();
    void ReplaceScene();
    void RunRealFrame();
    void PlanNextFrame();
    void WarmGlyphsAhead();

    QQuickWindow& window;
    Clock clock;
    TemplateLibrary templates;
    StartMemo memo;
    QQuickItem canvas;
    QQuickItem sceneLayer;
    QQuickItem overlayLayer;
    ObjectRegistry objects;

    std::string sceneName;
    std::string requestedScene;
    Element sceneRoot;
    std::vector<QPointer<QQuickItem>> destroyed;

    bool runsItself;
    bool inFrame = false;
    bool wasIdle = true;
    bool shuttingDown = false;
    QTimer frameTimer;
    /// The characters that the scenes prepared showed on the last start, laid out a few at a time whenever this thread
    /// has nothing else to do: between the backend's answers, say.
    std::vector<StartMemo::Glyphs> glyphsAhead;
    QTimer glyphTimer;
    QElapsedTimer sinceFrame;
    std::vector<std::function<void()>> stopActions;
    std::vector<std::function<void()>> shutdownActions;
};
} // namespace Vessalin
