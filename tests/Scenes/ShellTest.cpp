/*
 * Exercises the parts that scenes share, such as story, dialog, loading overlay, pager, rich text,
 * slide and fade, in a small ShellScene. ShellProbe lives in that scene and gives the tests a way
 * to start what no button there starts; it gathers the outcomes in one string, so both the choice
 * and the order of callbacks can be compared. Enter dismisses the story that a first launch shows,
 * which would otherwise cover the controls.
 */
#include "Engine/RichText.h"
#include "Scenes/Helpers/SlideMenu.h"
#include "Scenes/Helpers/UIFade.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/Notifications/Markdown/MarkdownRenderer.h"
#include "Scenes/etc/ConfirmationDialog.h"
#include "Scenes/etc/HorizontalScrollViewController.h"
#include "Scenes/etc/IntroAbstract.h"
#include "Scenes/etc/ZoomedHeadUI.h"
#include "Support/GameTest.h"

namespace Vessalin
{
namespace
{
class ShellProbe : public IntroAbstract, public Single<ShellProbe>
{
public:
    void Fill(int count)
    {
        // Old entries go first, so a second Fill replaces the pages instead of adding to them, and
        // the pager is set up only once the new ones exist.
        pager->contentPanel.DestroyChildren();
        for (int index = 0; index < count; ++index)
            Instantiate<HorizontalScrollViewSelectionPrefab>(entryPrefab, pager->contentPanel)->Setup("Page", index);
        pager->SetupScrollView();
    }

    void Ask()
    {
        ConfirmationDialog::Ask("Sure?", [this] { return Note("yes"); }, [this] { return Note("no"); });
    }

    Task<> LoadAfter(Task<> reply)
    {
        co_await reply;
        LoadingScreen::Instance()->Show();
    }

    // The answer is added before the first suspension, so a test can read it at once. The
    // LoadingScope lives in the coroutine and keeps the loading state up across the delay.
    Task<> Note(std::string answer)
    {
        answers += answer;
        const LoadingScope loading;
        co_await Delay(1);
    }

    std::string answers;

private:
    Ref<HorizontalScrollViewController> pager = Bind("pager");
    Template entryPrefab = Bind("entryPrefab");
};

REGISTER_SCENE_OBJECT(ShellProbe);

class ShellTest : public GameTest
{
protected:
    void Enter()
    {
        Launch("ShellScene");
        driver->Dismiss("storyBox");
    }
};

using Texts = std::vector<std::string>;
} // namespace

TEST_F(ShellTest, AStoryShowsOnceAndHelpReplaysIt)
{
    Launch("ShellScene");
    EXPECT_FALSE(driver->CanReach("helpButton"));
    // Each tap on the story tells one more line, whether it lands on the box or on the scroll area
    // within it. After the third line a further tap closes the box.
    Tap("storyBox");
    Tap("scrollRect");
    EXPECT_EQ(driver->TextsOf("storyLine"), (Texts{"One", "Two", "Three"}));
    Tap("storyBox");
    EXPECT_FALSE(Shows("storyBox"));
    Tap("helpButton");
    // A replay starts again at the first line but appends to the lines told before, hence the
    // second "One".
    EXPECT_EQ(driver->TextsOf("storyLine"), (Texts{"One", "Two", "Three", "One"}));

    Launch("ShellScene");
    EXPECT_FALSE(Shows("storyBox"));
}

TEST_F(ShellTest, TheDialogRunsOnlyTheChosenAction)
{
    Enter();
    // Cancel runs neither action, deny adds "no" and confirm adds "yes", which makes "noyes" in
    // this order.
    for (const auto* button : {"cancelButton", "denyButton", "confirmButton"})
    {
        ShellProbe::Instance()->Ask();
        Tap(button);
        EXPECT_FALSE(Shows("confirmationDialog"));
    }
    EXPECT_EQ(ShellProbe::Instance()->answers, "noyes");

    ShellProbe::Instance()->Ask();
    // Waits longer than the delay in Note, so an action from the rounds above would end while the
    // new question is open.
    driver->Wait(2);
    EXPECT_TRUE(Shows("confirmationDialog")) << "the end of an earlier action closed a new question";
}

TEST_F(ShellTest, TheReloadButtonComesTenSecondsAfterTheLatestShow)
{
    Enter();
    // The second Show restarts the count: 18 seconds after the first Show the button is still
    // hidden, and it appears 10.1 seconds after the second.
    for (int round = 0; round < 2; ++round)
    {
        LoadingScreen::Instance()->Show();
        driver->Wait(9);
        EXPECT_FALSE(Shows("timeoutButton"));
    }
    EXPECT_FALSE(driver->CanReach("backButton"));
    driver->Wait(1.1);
    EXPECT_TRUE(Shows("timeoutButton"));
    // A single Hide undoes both calls of Show, so these are not counted against each other.
    LoadingScreen::Instance()->Hide();
    EXPECT_TRUE(driver->CanReach("backButton"));
}

TEST_F(ShellTest, ASceneThatHasGoneLeavesNoOverlayBehind)
{
    Enter();
    const auto reply = TaskSource<>::Unowned();
    ShellProbe::Instance()->LoadAfter(reply.GetTask());
    // Two ways to leave an overlay behind are set up: a LoadingScope still open when the scene
    // goes, and a coroutine that would call Show once its reply arrives, which happens only after
    // the change of scene.
    ShellProbe::Instance()->Note("");
    Until("loadingOverlay");
    driver->LoadScene("EmptyScene");
    reply.Complete();
    EXPECT_FALSE(Shows("loadingOverlay"));
}

TEST_F(ShellTest, ThePagerStepsWithinItsContent)
{
    Enter();
    // Waits for the movement to end before the offset is read.
    const auto offset = [&] {
        driver->Wait(0.5);
        return driver->Find("pager>scrollRect").As<ScrollView>().ScrollOffset().x;
    };
    ShellProbe::Instance()->Fill(3);
    EXPECT_FALSE(Shows("leftButton"));
    Tap("rightButton");
    // One step is a page of 400 and a gap of 24.
    EXPECT_EQ(offset(), 424);
    driver->Swipe("pager", {-300, 0});
    // Three pages and two gaps make 1248, of which 700 are in view, so the offset ends at 548. A
    // full second step would have led to 848.
    EXPECT_EQ(offset(), 3 * 400 + 2 * 24 - 700);
    EXPECT_FALSE(Shows("rightButton"));

    ShellProbe::Instance()->Fill(1);
    // A single page of 400 fits into the view, so the offset falls back from 548 to 0 and neither
    // button has anywhere to go.
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(Shows("leftButton") || Shows("rightButton"));
}

TEST_F(ShellTest, ARichLabelShowsForeignMarkupAsTextAndFindsItsLinks)
{
    Enter();
    auto* probe = ShellProbe::Instance().Get();
    const auto article = probe->Self().Find("article").As<RichLabel>();
    article.OnLinkTapped(probe, [probe](const std::string& id) { probe->answers += id + ";"; });
    // Only the proper pair of b tags is taken as markup and only the escaped brackets are decoded.
    // The image, the malformed color tag, the stray closing tag and the unknown entity stay
    // readable as typed.
    article.SetText(R"(<img src="http://x/y"> <color=red;x>a</b> &copy; <b>&lt;b&gt;)");
    EXPECT_EQ(TextOf("article"), R"(<img src="http://x/y"> <color=red;x>a</b> &copy; <b>)");
    // No link is under this tap, so it must add nothing to the answers compared at the end.
    Tap("article");

    // The second id holds a quote, an ampersand and asterisks, each of which means something in
    // Markdown or markup. It has to come back from the tap unchanged.
    article.SetText(MarkdownRenderer::ToRichText("# News\n- [One](action:0) and **[two](a\"b&*c*)**"));
    driver->TapLink("article", "a\"b&*c*");
    driver->TapLink("article", "action:0");
    EXPECT_EQ(probe->answers, "a\"b&*c*;action:0;");
}

TEST_F(ShellTest, ASlideReversesFromWhereItIsAndAFadeEndsClear)
{
    Enter();
    const auto panel = driver->Find("menuPanel");
    panel.Carried<SlideMenu>()->ToggleMenu();
    driver->Wait(0.15);
    EXPECT_NEAR(panel.Position().x, 150, 20);
    // The second toggle comes in mid-slide, with the panel near 150. It turns back from there and
    // is near 75, halfway home, after the same time again.
    panel.Carried<SlideMenu>()->ToggleMenu();
    panel.Carried<UIFade>()->FadeOut();
    driver->Wait(0.15);
    EXPECT_NEAR(panel.Position().x, 75, 20);
    driver->Wait(1);
    EXPECT_EQ(panel.Position(), (Vec2{0, -790}));
    EXPECT_EQ(panel.Opacity(), 0);
}

TEST_F(ShellTest, ASliderTextFollowsItsSlider)
{
    Enter();
    driver->Find("slider").As<Slider>().SetValue(12);
    EXPECT_EQ(TextOf("textComponent"), "12/30");
}

TEST(HeadCrop, StaysInsideThePicture)
{
    // The crop takes 40 percent of the width and the lower 80 percent of the height: 400 by 1600
    // from 1000 by 2000, centred at x 300. A focus of 0 puts it at the left edge and not beyond
    // it, and an empty picture gives an empty crop.
    EXPECT_EQ(HeadCrop().In({1000, 2000}), (Rect{300, 400, 400, 1600}));
    EXPECT_EQ(HeadCrop{.horizontalFocus = 0}.In({10, 10}), (Rect{0, 2, 4, 8}));
    EXPECT_EQ(HeadCrop().In({}), Rect());
}
} // namespace Vessalin
