/*
 * Keeps the right Lifetime current while coroutines run. A promise installs its owner's lifetime
 * at the start and hands the caller's back at the first wait or at the end. From then on TaskState
 * takes over: it notes the lifetime of each waiter and puts it in place around the resumption. A
 * Routine gives each run a lifetime of its own, which Stop ends.
 */
#include "Engine/Task.h"

#include "Engine/SceneObject.h"

#include <atomic>

namespace Vessalin
{
namespace
{
std::atomic<int> liveCoroutines = 0;
} // namespace

int LiveCoroutines()
{
    return liveCoroutines;
}

TaskState::~TaskState()
{
    if (failure && !observed)
        RunFor(nullptr, [this] { std::rethrow_exception(failure); });
}

void TaskState::AddWaiter(std::coroutine_handle<> coroutine)
{
    waiters.push_back({coroutine, Lifetime::Current()});
}

void TaskState::Settle(std::exception_ptr error)
{
    if (done)
        return;
    done = true;
    failure = std::move(error);
    // Walks a list of its own and touches no member afterwards, since a resumed waiter may change
    // this state or let it go.
    for (auto& waiter : std::exchange(waiters, {}))
    {
        auto previous = Lifetime::Exchange(std::move(waiter.lifetime));
        waiter.coroutine.resume();
        Lifetime::Exchange(std::move(previous));
    }
}

void TaskState::Cancel()
{
    if (done)
        return;
    observed = true;
    Settle(std::make_exception_ptr(Cancelled{}));
}

void TaskState::RethrowFailure()
{
    if (const auto seen = TakeFailure())
        std::rethrow_exception(seen);
}

std::exception_ptr TaskState::TakeFailure()
{
    observed = true;
    return failure;
}

PromiseBase::PromiseBase(const SceneObject* object)
{
    ++liveCoroutines;
    auto lifetime = Lifetime::Current();
    // Within a routine of the same object the routine's lifetime stays, so that stopping the
    // routine reaches this coroutine too.
    if (object && !(lifetime && lifetime->IsRoutineOf(*object->GetLifetime())))
        lifetime = object->GetLifetime();
    if (lifetime)
        pins = lifetime->Pin();
    callerLifetime = Lifetime::Exchange(std::move(lifetime));
}

PromiseBase::~PromiseBase()
{
    --liveCoroutines;
}

void PromiseBase::Suspend(TaskState& awaited, std::coroutine_handle<> self)
{
    awaited.AddWaiter(self);
    ReturnToCaller();
}

void PromiseBase::Finish(TaskState& state) noexcept
{
    ReturnToCaller();
    state.Settle(std::move(failure));
}

void PromiseBase::ReturnToCaller() noexcept
{
    // Acts only once: after the first wait Settle swaps the lifetimes, and the caller's old one
    // must not return.
    if (std::exchange(onCallersStack, false))
        Lifetime::Exchange(std::move(callerLifetime));
}

Task<> Routine::Start(const std::function<Task<>()>& body)
{
    Stop();
    const auto thisRun = std::make_shared<Lifetime>(owner, true);
    run = thisRun;
    const Lifetime::Scope scope(thisRun);
    auto started = body();
    // The body may have stopped or restarted this routine before its first wait; then `running` is
    // no longer this run's to set.
    if (run == thisRun)
        running = started.state;
    return started;
}

void Routine::Stop()
{
    running.reset();
    // Cleared before ending, as the unwinding code may call Start or Stop again.
    if (const auto stopped = std::exchange(run, nullptr))
        stopped->End();
}
} // namespace Vessalin
