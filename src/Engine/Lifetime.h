#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Vessalin
{
class TaskState;

/// Unwinds a coroutine whose wait has ended with its owner. It is deliberately no `std::exception`:
/// `catch (const std::exception&)` lets it pass, and nothing logs it. Never write `catch (...)`, which would
/// stop it; `RunFor`, where every failure ends, is the one place that lets it pass first.
struct Cancelled
{
};

/// The span in which an object's waits and subscriptions hold.
///
/// Code always runs on behalf of one lifetime, the current one: a callback or a member coroutine on behalf
/// of its object, and any other coroutine on behalf of whoever started it.
class Lifetime : public std::enable_shared_from_this<Lifetime>
{
public:
    using Pins = std::vector<std::shared_ptr<void>>;

    /// Makes a lifetime the current one for a block, and keeps its objects in memory meanwhile.
    class Scope
    {
    public:
        explicit Scope(std::shared_ptr<Lifetime> lifetime);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Pins pins;
        std::shared_ptr<Lifetime> previous;
    };

    /// A scene object's own lifetime; `anchors` is what its running code keeps in memory.
    explicit Lifetime(std::vector<std::weak_ptr<void>> anchors);
    /// A lifetime that ends with `parent` at the latest.
    Lifetime(std::shared_ptr<Lifetime> parent, bool isRoutine);

    static const std::shared_ptr<Lifetime>& Current();
    static std::shared_ptr<Lifetime> Exchange(std::shared_ptr<Lifetime> current);

    bool HasEnded() const;
    bool ObjectIsRemoved() const { return parent ? parent->ObjectIsRemoved() : ended; }
    bool IsRoutineOf(const Lifetime& owner) const { return isRoutine && parent.get() == &owner; }

    /// Stops subscriptions and refuses new waits, without unwinding anything yet.
    void MarkEnded() { ended = true; }
    void End();
    /// Cancels `wait` when this lifetime ends, or now if it has.
    void Hold(const std::shared_ptr<TaskState>& wait);
    Pins Pin() const;

private:
    std::shared_ptr<Lifetime> parent;
    std::vector<std::weak_ptr<void>> anchors;
    std::vector<std::weak_ptr<TaskState>> waits;
    bool isRoutine = false;
    bool ended = false;
};

/// Base of whatever subscribes to events or owns waits. A plain object that derives from it belongs to the
/// scene object on whose behalf it was made, and has no member coroutine: it ends its waits only once its
/// members have gone, so only a scene object may own one.
class LifetimeOwner
{
public:
    LifetimeOwner(const LifetimeOwner&) = delete;
    LifetimeOwner& operator=(const LifetimeOwner&) = delete;
    virtual ~LifetimeOwner();

    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime; }

protected:
    LifetimeOwner();
    explicit LifetimeOwner(std::shared_ptr<Lifetime> own);

private:
    std::shared_ptr<Lifetime> lifetime;
};

/// True in code that still runs for a removed object, as after a reply that outlasted its scene.
bool CallerIsRemoved();

/// Runs a callback on behalf of `lifetime`; a failure is logged and goes no further.
void RunFor(const std::shared_ptr<Lifetime>& lifetime, const std::function<void()>& callback);
} // namespace Vessalin
