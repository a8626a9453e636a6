/*
 * Drives a small probe scene through loading, leaving, layout and input, and checks which hooks of
 * its objects run and in what order. The probe objects append lines to the shared `trace`, and
 * TakeTrace hands these over and empties it, so an expectation covers what happened since the
 * previous one. The fixture launches the scene and clears the trace before a test begins. Frames
 * pass only when a test has the driver wait, settle or act, which lets the tests tell immediate
 * effects from those at the end of a frame. The last two tests look at the templates and their
 * files instead.
 */
#include "API/ApiClient.h"
#include "Engine/Quick/Stage.h"
#include "Engine/SceneObject.h"
#include "Support/GameTest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global, so that objects can still write to it while they are removed or unwound after their
// scene has gone.
std::vector<std::string> trace;

std::vector<std::string> TakeTrace()
{
    return std::exchange(trace, {});
}

class ProbeTile : public SceneObject
{
public:
    std::string name;

private:
    void OnPress(const PointerEvent&) override { Note("press"); }
    void OnRelease(const PointerEvent&) override { Note("release"); }
    void OnTap(const PointerEvent&) override { Note("tap"); }
    void OnLongPress(const PointerEvent&) override { Note("hold"); }
    void OnDragBegin(const PointerEvent&) override { Note("begin"); }
    void OnDragEnd(const PointerEvent&) override { Note("end"); }
    void OnDropReceived(const PointerEvent& event) override
    {
        // The receiver writes this line, with its own name first: dropping a on b gives "b gets
        // a".
        Note("gets " + event.dragged.Carried<ProbeTile>()->name);
    }
    void OnRemoved() override { Note("removed"); }
    void Note(const std::string& what) const { trace.push_back(name + " " + what); }
};

class ProbePopup : public SceneObject
{
public:
    // Nothing here completes `answer`, so whoever awaits this waits until the wait is unwound.
    // Giving the source this popup as its owner is what lets leaving the scene end it.
    Task<bool> Ask()
    {
        Self().Show();
        return answer.GetTask();
    }

private:
    void OnCreated() override { trace.emplace_back("popup created"); }
    void OnActivated() override { trace.emplace_back("popup shown"); }

    TaskSource<bool> answer{this};
};

class Probe : public SceneObject, public Single<Probe>
{
public:
    // Goes on after its scene has been left, since the reply may still have to be booked. Every
    // step after the first trace line then acts on a scene that is gone: the load must not change
    // the current scene, and the wait for the popup must unwind before "never" is written.
    Task<> Request()
    {
        co_await ApiClient::Instance()->Ping();
        trace.emplace_back("reply booked");
        label.SetText("late");
        Scenes::Load("KitScene");
        AddTile("late", {})->Self().Show();
        co_await popup->Ask();
        trace.emplace_back("never");
    }

    // The animation is still running when the test leaves the scene, so the trace line comes from
    // the unwinding.
    Task<> Spin()
    {
        const Finally note([] { trace.emplace_back("animation unwound"); });
        co_await Animate(100, [this](float progress) { label.SetRotation(progress); });
    }

    Task<> Ask()
    {
        // It reads a member, which its object keeps in memory while it unwinds.
        const Finally note([this] {
            label.SetText("unwound");
            trace.emplace_back("question unwound");
        });
        co_await popup->Ask();
    }

    // The name is set only once Instantiate has returned, so a hook that ran during it would write
    // a line without a name.
    std::shared_ptr<ProbeTile> AddTile(const std::string& name, Vec2 position)
    {
        auto tile = Instantiate<ProbeTile>(tilePrefab, shelf);
        tile->name = name;
        tile->Self().SetPosition(position);
        return tile;
    }

    Label label = Bind("label");
    Element shelf = Bind("shelf");
    Template tilePrefab = Bind("tilePrefab");
    Ref<ProbePopup> popup = Bind("popup");

private:
    void OnCreated() override { trace.emplace_back("created"); }
    void OnFirstFrame() override { trace.emplace_back("first frame"); }
    void OnRemoved() override { trace.emplace_back("removed"); }
};

REGISTER_SCENE_OBJECT(Probe);
REGISTER_SCENE_OBJECT(ProbePopup);
REGISTER_SCENE_OBJECT(ProbeTile);

class SceneTest : public GameTest
{
protected:
    SceneTest()
    {
        Launch("ProbeScene");
        // Drops the lines that the launch itself produced, such as "created", so that a test sees
        // its own only.
        trace.clear();
    }
};

TEST_F(SceneTest, TheOldSceneGoesAtTheEndOfTheFrameBeforeTheNewOneComes)
{
    // Load merely books the change, so the trace stays empty until frames pass. The old probe is
    // then removed before the new objects are created.
    Scenes::Load("ProbeScene");
    EXPECT_THAT(TakeTrace(), IsEmpty());
    driver->Wait(0.1);
    EXPECT_THAT(TakeTrace(), ElementsAre("removed", "popup created", "created", "first frame"));
}

TEST_F(SceneTest, LeavingUnwindsAnimationsAndPopupsButARequestGoesOn)
{
    // The held reply keeps Request waiting across the change of scene, until ReleaseHeld.
    sandbox.AddFault({.match = "GET /ping", .hold = true});
    // A weak pointer watches how long the object lives without keeping it alive itself.
    const std::weak_ptr probe = SceneObject::Share(Probe::Instance().Get());
    Probe::Instance()->Request();
    Probe::Instance()->Spin();
    Probe::Instance()->Ask();

    driver->LoadScene("EmptyScene");
    // The order in which the waits unwind is left open; that each one does so is what counts.
    EXPECT_THAT(TakeTrace(),
                testing::UnorderedElementsAre("popup shown", "removed", "animation unwound", "question unwound"));
    // The probe is no longer the current instance, yet the waiting request still keeps the object
    // in memory.
    EXPECT_FALSE(Probe::Instance());
    EXPECT_FALSE(probe.expired());

    // Request now resumes and books its reply, then ends at the popup. With it goes the last hold
    // on the probe, so the weak pointer expires.
    sandbox.ReleaseHeld();
    driver->Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("reply booked"));
    EXPECT_EQ(Scenes::CurrentName(), "EmptyScene");
    EXPECT_TRUE(probe.expired());
}

TEST_F(SceneTest, EndingTheRunFreesAWaitingRequest)
{
    sandbox.AddFault({.match = "GET /ping", .hold = true});
    const std::weak_ptr probe = SceneObject::Share(Probe::Instance().Get());
    Probe::Instance()->Request();
    driver->Settle();
    // Ends the run while the reply is still held, so the request never resumes; what it keeps
    // alive must be freed all the same.
    driver.reset();
    EXPECT_TRUE(probe.expired());
}

TEST_F(SceneTest, ARemovedChildStopsCountingAtOnce)
{
    const auto tile = Probe::Instance()->AddTile("a", {});
    // The tile leaves Children at once, while its OnRemoved hook waits for a frame to pass.
    tile->Destroy();
    EXPECT_THAT(Probe::Instance()->shelf.Children(), IsEmpty());
    EXPECT_THAT(TakeTrace(), IsEmpty());
    driver->Wait(0.1);
    EXPECT_THAT(TakeTrace(), ElementsAre("a removed"));
}

TEST_F(SceneTest, PositionsAreCentredWithYUpAndFollowAResize)
{
    const auto shelf = Probe::Instance()->shelf;
    const auto tile = Probe::Instance()->AddTile("a", {100, 50})->Self();
    // Qt Quick measures x and y from the top left with y downwards. With centred positions, 200
    // and 0 mean a shelf 200 wider and 100 higher than the tile: 100 + 100 across, 50 - 50 down.
    EXPECT_EQ(tile.Get<float>("x"), 200);
    EXPECT_EQ(tile.Get<float>("y"), 0);

    shelf.SetSize({600, 400});
    tile.SetOffset({0, 10});
    // The position is kept relative to the centre, so resizing the shelf leaves it at (100, 50),
    // and the offset adds 10 upwards.
    EXPECT_EQ(tile.PositionIn(shelf), (Vec2{100, 60}));
    tile.SetRotation(90);
    // Turning is counter-clockwise here but clockwise in Qt Quick, hence the changed sign.
    EXPECT_EQ(tile.Get<float>("rotation"), -90);
}

TEST_F(SceneTest, TapsLongPressesAndDragsExcludeEachOther)
{
    Probe::Instance()->AddTile("a", {-100, 0});
    Probe::Instance()->AddTile("b", {100, 0});

    driver->Tap("tile#1");
    EXPECT_THAT(TakeTrace(), ElementsAre("a press", "a release", "a tap"));
    driver->Hold("tile#2");
    EXPECT_THAT(TakeTrace(), ElementsAre("b press", "b hold", "b release"));
    driver->Drag("tile#1", "tile#2");
    // The release comes before the drop, and the dragged tile hears of the end only after the
    // receiver has got it. No tap is reported.
    EXPECT_THAT(TakeTrace(), ElementsAre("a press", "a begin", "a release", "b gets a", "a end"));

    Probe::Instance()->Ask();
    EXPECT_THROW(driver->Tap("tile"), DriveError);
}

TEST_F(SceneTest, AMissingIdIsADefect)
{
    driver->LoadScene("BrokenScene");
    EXPECT_THAT(TakeDefects(), testing::Contains(HasSubstr("no id 'label'")));
}

TEST_F(SceneTest, EveryTemplateCompiles)
{
    auto& templates = Stage::Current().Templates();
    for (const auto& name : templates.Names())
        if (name != "Theme")
            EXPECT_NE(templates.Load(name), nullptr) << name;
}

TEST(TemplateFiles, NoneDeclaresAnInlineComponent)
{
    // MultilineOption lets ^ match at the start of each line; without it only the start of the
    // file would be tested. The match is case-sensitive, so an ordinary "Component {" passes.
    const QRegularExpression declaration(R"(^\s*component\s+\w+\s*:)", QRegularExpression::MultilineOption);
    // Without this flag the test would pass when the search finds no file at all.
    bool read = false;
    for (QDirIterator found(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
    {
        read = true;
        QFile file(found.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(declaration.match(QString::fromUtf8(file.readAll())).hasMatch())
            << file.fileName().toStdString()
            << " declares an inline component: this Qt's disk cache never accepts such a file, so it is compiled again "
               "at every start. Give the component a file of its own.";
    }
    EXPECT_TRUE(read) << "No QML file found in the resources";
}
} // namespace
} // namespace Vessalin
