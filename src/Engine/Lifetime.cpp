/*
 * Tracks on whose behalf code runs, and cancels waits when their owner goes. A Scope swaps the
 * global current lifetime and puts the former one back; an owner made meanwhile takes the current
 * one as its parent. HasEnded looks up through the parents, while Hold registers a wait with each
 * ancestor too, so that the end of any of them cancels it.
 */
#include "Engine/Lifetime.h"

#include "Engine/Log.h"
#include "Engine/Task.h"

#include <utility>

namespace Vessalin
{
namespace
{
std::shared_ptr<Lifetime> currentLifetime;
} // namespace

// Pinning must come before the move that empties `lifetime`; the order of the members in the class
// ensures it.
Lifetime::Scope::Scope(std::shared_ptr<Lifetime> lifetime)
    : pins(lifetime ? lifetime->Pin() : Pins()), previous(Exchange(std::move(lifetime)))
{
}

Lifetime::Scope::~Scope()
{
    // Runs before the pins are released, so an object destroyed by their release already sees the
    // former lifetime.
    Exchange(std::move(previous));
}

Lifetime::Lifetime(std::vector<std::weak_ptr<void>> anchors) : anchors(std::move(anchors)) {}

Lifetime::Lifetime(std::shared_ptr<Lifetime> parent, bool isRoutine) : parent(std::move(parent)), isRoutine(isRoutine)
{
    // What a routine makes may outlast the routine.
    if (!isRoutine && this->parent && this->parent->isRoutine)
        this->parent = this->parent->parent;
}

const std::shared_ptr<Lifetime>& Lifetime::Current()
{
    return currentLifetime;
}

std::shared_ptr<Lifetime> Lifetime::Exchange(std::shared_ptr<Lifetime> current)
{
    return std::exchange(currentLifetime, std::move(current));
}

bool Lifetime::HasEnded() const
{
    return ended || (parent && parent->HasEnded());
}

void Lifetime::End()
{
    // Set first, so that a wait added during the cancelling is cancelled at once by Hold. Taking
    // the list out keeps the loop valid whatever Cancel sets off.
    ended = true;
    for (const auto& held : std::exchange(waits, {}))
        if (const auto wait = held.lock())
            wait->Cancel();
}

void Lifetime::Hold(const std::shared_ptr<TaskState>& wait)
{
    if (ended)
    {
        wait->Cancel();
        return;
    }
    // Expired waits are dropped only when the next one would force the vector to grow, which
    // spares a sweep on each call.
    if (waits.size() == waits.capacity())
        std::erase_if(waits, [](const auto& held) { return held.expired(); });
    waits.push_back(wait);
    if (parent)
        parent->Hold(wait);
}

Lifetime::Pins Lifetime::Pin() const
{
    // Only a lifetime without a parent is given anchors, so the request climbs to the root.
    if (parent)
        return parent->Pin();
    Pins pins;
    pins.reserve(anchors.size());
    for (const auto& anchor : anchors)
        pins.push_back(anchor.lock());
    return pins;
}

LifetimeOwner::LifetimeOwner() : lifetime(std::make_shared<Lifetime>(Lifetime::Current(), false)) {}

LifetimeOwner::LifetimeOwner(std::shared_ptr<Lifetime> own) : lifetime(std::move(own)) {}

LifetimeOwner::~LifetimeOwner()
{
    lifetime->End();
}

bool CallerIsRemoved()
{
    return currentLifetime && currentLifetime->ObjectIsRemoved();
}

void RunFor(const std::shared_ptr<Lifetime>& lifetime, const std::function<void()>& callback)
{
    // Stands outside the try, so the lifetime stays current and pinned while a failure is logged.
    const Lifetime::Scope scope(lifetime);
    try
    {
        callback();
    }
    catch (const Cancelled&)
    {
        return;
    }
    catch (const std::exception& error)
    {
        Log::Error("Unhandled failure: {}", error.what());
    }
    catch (...)
    {
        Log::Error("Unhandled failure of a type that is no std::exception");
    }
}
} // namespace Vessalin
