#pragma once

#include "Engine/Lifetime.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Vessalin
{
class SceneObject;

/// Coroutine frames in memory. Once a run has ended, those left wait for what nothing will complete.
int LiveCoroutines();

/// The part of a task that does not depend on its result's type.
class TaskState
{
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a failure that nobody awaited.
    ~TaskState();

    bool IsDone() const { return done; }
    void AddWaiter(std::coroutine_handle<> coroutine);
    /// Resumes the waiters in the order in which they came. Only the first call counts.
    void Settle(std::exception_ptr error = nullptr);
    void Cancel();
    void RethrowFailure();
    std::exception_ptr TakeFailure();
    /// For a task that may never be awaited: a failure that nobody takes then goes unlogged.
    void ExcuseFailure() { observed = true; }

private:
    struct Waiter
    {
        std::coroutine_handle<> coroutine;
        std::shared_ptr<Lifetime> lifetime;
    };

    std::vector<Waiter> waiters;
    std::exception_ptr failure;
    bool done = false;
    bool observed = false;
};

template <class T>
struct TaskResult : TaskState
{
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Keeps a coroutine's owner in memory, and current whenever the coroutine runs.
class PromiseBase
{
public:
    /// A member coroutine belongs to its object, any other to its caller.
    explicit PromiseBase(const SceneObject* object);
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }
    void Suspend(TaskState& awaited, std::coroutine_handle<> self);

protected:
    void Finish(TaskState& state) noexcept;

private:
    void ReturnToCaller() noexcept;

    Lifetime::Pins pins;
    std::shared_ptr<Lifetime> callerLifetime;
    std::exception_ptr failure;
    bool onCallersStack = true;
};

template <class T>
struct PromiseResult : PromiseBase
{
    using PromiseBase::PromiseBase;
    void return_value(T value) { state->value.emplace(std::move(value)); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct PromiseResult<void> : PromiseBase
{
    using PromiseBase::PromiseBase;
    void return_void() {}

    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

/// A running or finished operation. It starts at once, may be awaited by many or by nobody, and hands a ready
/// result over without yielding.
///
/// Coroutines take their parameters by value, and a lambda with captures is never a coroutine itself: let it
/// call a member that is.
template <class T = void>
class Task
{
public:
    struct promise_type : PromiseResult<T>
    {
        promise_type() : PromiseResult<T>(nullptr) {}

        template <class Object, class... Parameters>
            requires std::is_base_of_v<SceneObject, Object>
        explicit promise_type(const Object& object, const Parameters&...) : PromiseResult<T>(&object)
        {
        }

        // Chosen, and refused, rather than deleted: a coroutine whose promise has no usable constructor for its
        // parameters quietly takes the default one.
        template <class Object, class... Parameters>
            requires(std::is_base_of_v<LifetimeOwner, Object> && !std::is_base_of_v<SceneObject, Object>)
        explicit promise_type(const Object& /*object*/, const Parameters&...) : PromiseResult<T>(nullptr)
        {
            static_assert(std::is_base_of_v<SceneObject, Object>,
                          "A plain owner can neither stay in memory for its coroutine nor end its waits before its "
                          "members go: let a scene object own it");
        }

        Task get_return_object() { return Task(this->state); }

        std::suspend_never final_suspend() noexcept
        {
            this->Finish(*this->state);
            return {};
        }
    };

    /// No operation: it is not running, and awaiting it yields an empty result.
    Task() = default;
    explicit Task(std::shared_ptr<TaskResult<T>> state) : state(std::move(state)) {}

    bool IsRunning() const { return state && !state->IsDone(); }

    /// Asked ahead for a step that may not come: whoever awaits it still gets its failure, but if nobody does,
    /// that failure goes unlogged. Returns the task.
    Task MayGoUntaken() const
    {
        if (state)
            state->ExcuseFailure();
        return *this;
    }

    /// The result of a finished task; throws its failure.
    T Result() const
    {
        if (!state)
            return T();
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return state->value.value();
    }

    // The awaiter holds a copy, so a member task may be replaced while it is awaited.
    auto operator co_await() const { return Awaiter{*this}; }
    /// Awaiting this waits for the end without throwing, and yields the failure, if any.
    auto Settled() const { return SettledAwaiter{{*this}}; }

private:
    friend class Routine;
    struct Awaiter;
    struct SettledAwaiter;

    std::shared_ptr<TaskResult<T>> state;
};

template <class T>
struct Task<T>::Awaiter
{
    Task task;

    bool await_ready() const { return !task.IsRunning(); }
    T await_resume() const { return task.Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const
    {
        self.promise().Suspend(*task.state, self);
    }
};

template <class T>
struct Task<T>::SettledAwaiter : Awaiter
{
    std::exception_ptr await_resume() const { return this->task.state ? this->task.state->TakeFailure() : nullptr; }
};

/// A task that is completed by hand, as by the player's answer. Only the first completion counts. Whoever waits
/// is unwound when the owner is removed, or when the last copy of the source goes without an answer.
template <class T = void>
class TaskSource
{
public:
    explicit TaskSource(const LifetimeOwner* owner) : TaskSource(owner->GetLifetime().get()) {}

    /// For work that must reach its caller whatever became of the screen, such as a request.
    static TaskSource Unowned() { return TaskSource(static_cast<Lifetime*>(nullptr)); }
    /// Owned by whoever is running now.
    static TaskSource ForCaller() { return TaskSource(Lifetime::Current().get()); }

    Task<T> GetTask() const { return Task<T>(guard->state); }
    bool IsDone() const { return guard->state->IsDone(); }

    template <class... Value>
    void Complete(Value&&... value) const
    {
        const auto state = guard->state; // A waiter may replace this source.
        if (state->IsDone())
            return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Settle();
    }

    void Fail(std::exception_ptr error) const { std::shared_ptr(guard->state)->Settle(std::move(error)); }
    void Cancel() const { std::shared_ptr(guard->state)->Cancel(); }

private:
    struct Guard
    {
        ~Guard() { state->Cancel(); }

        std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    };

    explicit TaskSource(Lifetime* lifetime)
    {
        if (lifetime)
            lifetime->Hold(guard->state);
    }

    std::shared_ptr<Guard> guard = std::make_shared<Guard>();
};

/// Waits for all tasks, also when one fails, and then throws the first failure.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks)
{
    std::exception_ptr firstFailure;
    for (const auto& task : tasks)
        if (auto failure = co_await task.Settled(); failure && !firstFailure)
            firstFailure = std::move(failure);
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

template <class T>
Task<> IgnoreResult(Task<T> task)
{
    co_await task;
}

template <class... T>
Task<> WhenAll(Task<T>... tasks)
{
    return WhenAll(std::vector<Task<>>{IgnoreResult(std::move(tasks))...});
}

/// An animation or timer of which at most one runs. Stopping it unwinds it, along with the owner's other
/// coroutines that it started, at their waits for a frame or a timer.
class Routine
{
public:
    explicit Routine(const LifetimeOwner* owner) : owner(owner->GetLifetime()) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    /// Stops the running one first: `fade.Start([this] { return FadeOut(); })`.
    Task<> Start(const std::function<Task<>()>& body);
    void Stop();
    bool IsRunning() const
    {
        const auto state = running.lock();
        return state && !state->IsDone();
    }

private:
    std::shared_ptr<Lifetime> owner;
    std::shared_ptr<Lifetime> run;
    // Not a task: a kept one would hide its failure, or report one that its caller handled.
    std::weak_ptr<TaskState> running;
};

/// Runs an action when a block ends, however it ends.
template <class Action>
class Finally
{
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { RunFor(Lifetime::Current(), std::ref(action)); }

private:
    Action action;
};
} // namespace Vessalin
