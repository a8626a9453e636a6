/*
 * Plays one scene of basic controls through the driver and checks which changes and clicks reach
 * their listeners, how a list scrolls and what text is drawn or hidden. The fixture launches the
 * scene as it is built, so each test starts with new controls. Reports listens to a single control
 * during the player's action and three sets from code, and returns what was heard, in order.
 */
#include "Engine/Controls.h"

#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;

class ControlsTest : public GameTest
{
protected:
    struct Listener : LifetimeOwner
    {
    };

    ControlsTest() { Launch("KitScene"); }

    /// The changes reported by the player's action, a quiet set, a set of the same value and a real set.
    template <class T>
    std::vector<T> Reports(const char* id, const std::function<void()>& play, T quiet, T loud)
    {
        // The callback writes into a local vector, so it is bound to an owner that ends with this
        // call, not to the fixture's listener.
        Listener owner;
        std::vector<T> reported;
        const auto control = driver->Find(id).As<ValueControl<T>>();
        control.OnValueChanged(&owner, [&](const T& value) { reported.push_back(value); });
        play();
        control.SetValueWithoutNotify(quiet);
        control.SetValue(quiet);
        control.SetValue(loud);
        return reported;
    }

    Listener listener;
};

TEST_F(ControlsTest, ValuesAreSetWithAndWithoutAReport)
{
    // The tap reports true, the quiet set puts false back, setting false again reports nothing,
    // and the last set gives the second true.
    EXPECT_THAT(Reports("toggle", [&] { Tap("toggle"); }, false, true), ElementsAre(true, true));
    // 99 is reported as 10: listeners get the value the slider settled on, not the one asked for.
    EXPECT_THAT(Reports("slider", [&] { Tap("slider"); }, 2.0F, 99.0F), ElementsAre(5, 10));
    // Typing reports once per character, and the two bytes of é count as one.
    EXPECT_THAT(
        Reports<std::string>("field", [&] { Type("field", "aé"); }, "quiet", "loud"), ElementsAre("a", "aé", "loud"));

    const auto chooseRarity = [&] {
        Tap("dropdown");
        Tap("'Rarity'");
    };
    EXPECT_THAT(Reports("dropdown", chooseRarity, 0, 1), ElementsAre(1, 1));
    EXPECT_EQ(TextOf("dropdown"), "Rarity");
    EXPECT_FALSE(Shows("option"));
}

TEST_F(ControlsTest, ADisabledButtonAndAScrolledRowReportNoClick)
{
    int clicks = 0;
    for (const auto* target : {"disabledButton", "mainButton", "row#3"})
        driver->Find(target).As<Button>().OnClick(&listener, [&] { ++clicks; });
    Tap("disabledButton");
    Tap("mainButton");
    EXPECT_THROW(driver->Tap("row#12"), DriveError);

    // The drag begins on a row with a click listener, yet the count stays at the single click of
    // mainButton.
    driver->Drag("row#3", "row#1");
    EXPECT_GT(driver->Find("list").As<ScrollView>().ScrollOffset().y, 100);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, MarkupIsDrawnAsTypedAndAPasswordIsNotShown)
{
    const auto label = driver->Find("label").As<Label>();
    const float withTags = label.Get<float>("implicitWidth");
    label.SetText("plain");
    // Tags read as markup would add no width of their own.
    EXPECT_GT(withTags, 1.5 * label.Get<float>("implicitWidth"));

    Type("secret", "hunter2");
    EXPECT_EQ(driver->Find("secret").As<TextField>().Value(), "hunter2");
    EXPECT_THAT(driver->Look(), testing::Not(testing::HasSubstr("hunter2")));
}
} // namespace
} // namespace Vessalin
