#pragma once

#include "Engine/Lifetime.h"

#include <functional>
#include <type_traits>

namespace Vessalin
{
/// Turns a member function of `owner`, or a lambda, into a handler. Either may leave out all the arguments,
/// and a task that it returns runs on by itself.
template <class... Args, class Owner, class Handler>
std::function<void(const Args&...)> MakeHandler([[maybe_unused]] Owner* owner, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
    {
        if constexpr (std::is_invocable_v<Handler, Owner*, const Args&...>)
            return [owner, handler](const Args&... args) { (owner->*handler)(args...); };
        else
            return [owner, handler](const Args&...) { (owner->*handler)(); };
    }
    else if constexpr (std::is_invocable_v<Handler, const Args&...>)
        return handler;
    else
        return [handler](const Args&...) { handler(); };
}

/// A list of handlers. A subscription ends with its subscriber, and handlers may subscribe and unsubscribe.
template <class... Args>
class Event
{
public:
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler)
    {
        std::erase_if(entries, [](const auto& entry) { return entry->lifetime->HasEnded(); });
        entries.push_back(
            std::make_shared<Entry>(owner->GetLifetime(), MakeHandler<Args...>(owner, std::move(handler))));
    }

    void Unsubscribe(const LifetimeOwner* owner)
    {
        std::erase_if(entries, [owner](const auto& entry) { return entry->lifetime == owner->GetLifetime(); });
    }

    void Clear() { entries.clear(); }

    void Raise(const Args&... args) const
    {
        const std::vector<std::weak_ptr<Entry>> subscribed(entries.begin(), entries.end());
        for (const auto& weak : subscribed)
            if (const auto entry = weak.lock(); entry && !entry->lifetime->HasEnded())
                RunFor(entry->lifetime, [&] { entry->handler(args...); });
    }

private:
    struct Entry
    {
        std::shared_ptr<Lifetime> lifetime;
        std::function<void(const Args&...)> handler;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};
} // namespace Vessalin
