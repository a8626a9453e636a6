/*
 * Checks how tasks wait, hand on results and failures, and end with their owners, using small
 * coroutines on a launched game whose time moves on through the driver. A coroutine here starts
 * running as soon as it is called, so a bare call such as Failing() already has its effect.
 * Failures that nobody took are fetched with TakeEscapedFailures, and waits left over when the run
 * ends with TakeDefects.
 */
#include "Engine/Clock.h"
#include "Engine/Event.h"
#include "Engine/Time.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
struct Owner : LifetimeOwner
{
};

// Has no end of its own, so its owner must stop it. The pointer is taken by value, which keeps the
// counter alive as long as the coroutine.
Task<> CountSeconds(std::shared_ptr<int> seconds)
{
    while (true)
    {
        co_await Delay(1);
        ++*seconds;
    }
}

Task<> Follow(Task<> task)
{
    co_await task;
}

Task<int> Doubled(Task<int> number)
{
    co_return 2 * co_await number;
}

Task<> Failing()
{
    throw std::runtime_error("it broke");
    // Not reached, but it makes this function a coroutine, so that the exception ends up in the
    // task instead of leaving the call itself.
    co_return;
}

Task<> FailingStrangely()
{
    // An int is no std::exception and has no message, so the log has to say that instead.
    throw 7;
    co_return;
}

Task<> FailingLater()
{
    co_await Delay(1);
    throw std::runtime_error("it broke later");
}

class TaskTest : public GameTest
{
protected:
    TaskTest() { Launch(""); }
};

TEST_F(TaskTest, ManyAwaitOneResultAndAReadyOneDoesNotYield)
{
    const auto source = TaskSource<int>::Unowned();
    const auto first = Doubled(source.GetTask());
    const auto second = Doubled(source.GetTask());
    EXPECT_TRUE(first.IsRunning());

    source.Complete(4);
    // The second completion changes nothing: both results are 2 * 4 = 8, not 10.
    source.Complete(5);
    EXPECT_EQ(first.Result(), 8);
    EXPECT_EQ(second.Result(), 8);
    // `first` is already done, so awaiting it does not suspend and the new task finishes within
    // the call.
    EXPECT_FALSE(Doubled(first).IsRunning());
}

TEST_F(TaskTest, JoiningWaitsForAllAndAFailureIsThrownOrLogged)
{
    const auto joined = WhenAll(Failing(), Delay(1));
    // Failing has failed at once, yet the joined task runs on until the delay is over as well, and
    // only then throws.
    EXPECT_TRUE(joined.IsRunning());
    EXPECT_THROW(Await(joined), std::runtime_error);
    EXPECT_FALSE(Logged("it broke"));

    // One asked for ahead of a step that may not come fails whoever awaits it, and goes quietly otherwise.
    EXPECT_THROW(Await(FailingLater().MayGoUntaken()), std::runtime_error);
    FailingLater().MayGoUntaken();
    Failing().MayGoUntaken();
    // Longer than the delay of one second, so the late failure has happened before the check.
    driver->Wait(1.5);
    EXPECT_THAT(TakeEscapedFailures(), testing::IsEmpty());

    Failing();
    FailingStrangely();
    EXPECT_THAT(TakeEscapedFailures(),
                testing::ElementsAre(testing::HasSubstr("it broke"), testing::HasSubstr("no std::exception")));
}

TEST_F(TaskTest, ARoutinesFailureIsLoggedOnlyWhenItsCallerLeavesIt)
{
    Owner owner;
    Routine routine(&owner);
    EXPECT_THROW(Await(routine.Start(FailingLater)), std::runtime_error);
    // The same failure, but with nobody awaiting it; only this one may show up in the log.
    routine.Start(FailingLater);
    driver->Wait(1.5);
    EXPECT_THAT(TakeEscapedFailures(), testing::ElementsAre(testing::HasSubstr("it broke later")));
}

TEST_F(TaskTest, AWaitLeftWhenTheGameEndsIsADefect)
{
    const auto source = TaskSource<>::Unowned();
    const auto waiting = Follow(source.GetTask());
    driver.reset();
    EXPECT_THAT(TakeDefects(), testing::ElementsAre(testing::HasSubstr("still waiting after the end of the run")));
    // The source and its waiting task outlive the game, and completing it still lets Follow
    // finish.
    source.Complete();
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(TaskTest, ARoutineRunsOnceAndStopsWithItsOwner)
{
    Owner owner;
    Routine routine(&owner);
    const auto seconds = std::make_shared<int>(0);
    routine.Start([&] { return CountSeconds(seconds); });
    driver->Wait(0.5);
    // Starting again stops the first count. The second began at 0.5 and counts at 1.5 and 2.5,
    // which makes two by 2.9; with both running it would be four.
    routine.Start([&] { return CountSeconds(seconds); });
    driver->Wait(2.4);
    EXPECT_EQ(*seconds, 2);

    owner.GetLifetime()->End();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TaskTest, GameSpeedReachesGameTimeOnly)
{
    // At double speed, one real second covers the two seconds of game time that Delay asks for,
    // while DelayRealtime and the UTC clock advance by one.
    Clock::Current().SetGameSpeed(2);
    const auto start = Time::UtcNow();
    const auto game = Delay(2);
    const auto real = DelayRealtime(2);
    driver->Wait(1);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_TRUE(real.IsRunning());
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Time::UnscaledDelta());
    EXPECT_DOUBLE_EQ(Time::UtcNow().SecondsSince(start), 1);
}

TEST_F(TaskTest, TheSameSeedGivesTheSameChance)
{
    const int first = Random::Range(0, 1'000'000);
    // Launching starts the random numbers afresh, so the first draw repeats.
    Launch("");
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
}

TEST_F(TaskTest, ASubscriptionEndsWithItsSubscriberEvenWhileRaised)
{
    Event<int> event;
    Owner first;
    auto second = std::make_unique<Owner>();
    int heard = 0;
    // Destroys the second subscriber while the event is being raised. Its handler must then be
    // skipped and the third still called: 10, not 11.
    event.Subscribe(&first, [&] { second.reset(); });
    event.Subscribe(second.get(), [&](int value) { heard += value; });
    event.Subscribe(&first, [&](int value) { heard += 10 * value; });
    event.Raise(1);
    EXPECT_EQ(heard, 10);
}
} // namespace
} // namespace Vessalin
